#include "hub/core/crypto/ByteScrambler.h"

#include <algorithm>
#include <stdexcept>

namespace Corvanta::Lumora::Crypto::ByteScrambler {
namespace {

// One pass deals the bytes like cards into the even positions first and the odd ones after, then
// reverses them. The order depends on the length alone.
std::string Pass(std::string_view bytes) {
    std::string dealt;
    dealt.reserve(bytes.size());
    for (size_t start : {0, 1})
        for (size_t i = start; i < bytes.size(); i += 2)
            dealt += bytes[i];
    std::ranges::reverse(dealt);
    return dealt;
}

std::string InversePass(std::string_view bytes) {
    std::string reversed(bytes.rbegin(), bytes.rend());
    std::string original(bytes.size(), '\0');
    const size_t evens = (bytes.size() + 1) / 2;
    for (size_t i = 0; i < bytes.size(); ++i)
        original[i] = reversed[i % 2 == 0 ? i / 2 : evens + i / 2];
    return original;
}

} // namespace

std::string Scramble(std::string_view plainText, uint8_t loops) {
    std::string bytes(plainText);
    for (int pass = 0; pass < loops; ++pass)
        bytes = Pass(bytes);
    return std::string{static_cast<char>(CURRENT_VERSION), static_cast<char>(loops)} + bytes;
}

std::string Unscramble(std::string_view scrambledBytes) {
    if (scrambledBytes.size() < 2)
        throw std::invalid_argument("A scrambled value is shorter than its header");
    const auto loops = static_cast<uint8_t>(scrambledBytes[1]);
    std::string bytes(scrambledBytes.substr(2));
    for (int pass = 0; pass < loops; ++pass)
        bytes = InversePass(bytes);
    return bytes;
}

} // namespace Corvanta::Lumora::Crypto::ByteScrambler
