#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The words that a name or a message typed by a person may not hold. Shared by the lobby's names and
/// the hub's profanity filter, so that both refuse the same words.
namespace Corvanta::BadWordFilter {

/// The first bad word of the text, as it is written there, if it has one.
std::optional<std::string> FindBadWord(std::string_view text);

} // namespace Corvanta::BadWordFilter
