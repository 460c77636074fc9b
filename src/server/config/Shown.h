#pragma once

#include <string>
#include <string_view>

namespace Corvanta::Server {

/// A setting as a refusal shows it, on one line whatever it holds: control characters as `\r`, `\n` or
/// `\x09`, and a backslash doubled.
std::string Shown(std::string_view setting);

} // namespace Corvanta::Server
