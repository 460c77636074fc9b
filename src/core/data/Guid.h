#pragma once

#include <string>
#include <string_view>

/// Globally unique ids, kept in their text form: 32 lower-case digits in groups of 8-4-4-4-12.
namespace Corvanta::Guid {

inline constexpr std::string_view kEmpty = "00000000-0000-0000-0000-000000000000";

std::string New();
bool IsValid(std::string_view text);

} // namespace Corvanta::Guid
