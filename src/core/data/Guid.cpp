#include "core/data/Guid.h"

#include "core/data/Bytes.h"

#include <algorithm>
#include <cctype>

namespace Corvanta::Guid {

std::string New() {
    // Version 4, variant 1: random but for the six bits that say so.
    auto bytes = Bytes::Random(16);
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);

    auto text = Bytes::ToHex(bytes);
    for (const size_t position : {8, 13, 18, 23})
        text.insert(position, "-");
    return text;
}

bool IsValid(std::string_view text) {
    return std::ranges::equal(text, kEmpty, [](unsigned char c, char pattern) {
        return pattern == '-' ? c == '-' : std::isxdigit(c) != 0;
    });
}

} // namespace Corvanta::Guid
