#pragma once

#include <string_view>

namespace Corvanta::VLW::Hub {

/// Whether `a` goes before `b` as people who read the language expect names in a list: letters first by
/// their base letter ("é" with "e", "a" with "A"), then by their accents, then lower case before upper,
/// and only last by the characters' numbers. Latin letters are known by their base letter; any other
/// character goes by its number.
bool PrecedesByCulture(std::string_view a, std::string_view b);

} // namespace Corvanta::VLW::Hub
