#include "hub/core/utils/Base64.h"

#include "core/data/Bytes.h"
#include "core/data/Strings.h"

#include <stdexcept>

namespace Corvanta::VLW::Hub::Utils::Base64 {

std::string Encode(std::string_view text) {
    return Bytes::ToBase64(text);
}

std::string Decode(std::string_view text) {
    if (auto decoded = TryDecode(text))
        return std::move(*decoded);
    throw std::invalid_argument("The input is not a valid Base-64 string");
}

std::optional<std::string> TryDecode(std::string_view text) {
    std::string standard = Strings::Replace(Strings::Replace(text, "_", "/"), "-", "+");
    // A remainder of 1 cannot be padded into anything: it stays, and fails.
    if (standard.size() % 4 == 2)
        standard += "==";
    else if (standard.size() % 4 == 3)
        standard += "=";
    return Bytes::TryFromBase64(standard);
}

} // namespace Corvanta::VLW::Hub::Utils::Base64
