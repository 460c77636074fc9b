#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta::VLW::Hub::Extensions::StringExtensions {

/// Cuts the text into pieces of `partLength` characters (code points, so that none is ever split), the
/// last one shorter. An empty text gives no pieces. A part length below 1 throws `std::invalid_argument`.
std::vector<std::string> SplitEveryXCharacters(std::string_view s, int partLength);

/// The code points of UTF-8 text; absent if it is no valid UTF-8.
std::optional<std::u32string> ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

} // namespace Corvanta::VLW::Hub::Extensions::StringExtensions

namespace Corvanta {
namespace StringExtensions = VLW::Hub::Extensions::StringExtensions;
}
