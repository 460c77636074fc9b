#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 as the hub's links and tokens use it: written in the standard alphabet with padding, read in
/// either that or the URL-safe one, with the padding optional.
namespace Corvanta::VLW::Hub::Utils::Base64 {

std::string Encode(std::string_view text);

/// Throws `std::invalid_argument` for text that is no Base64. The bytes come back as they were encoded.
std::string Decode(std::string_view text);
/// Absent where `Decode` would throw.
std::optional<std::string> TryDecode(std::string_view text);

} // namespace Corvanta::VLW::Hub::Utils::Base64

namespace Corvanta {
namespace HubBase64 = VLW::Hub::Utils::Base64;
}
