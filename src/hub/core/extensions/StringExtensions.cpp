/*
 * Works on UTF-8 text by code point: cutting it into pieces, decoding it and encoding it again.
 * Cutting and decoding share two helpers that tell a character's first byte from those that
 * follow. Decoding is strict and gives nothing for malformed text, whereas cutting accepts any
 * bytes and keeps them all.
 */
#include "hub/core/extensions/StringExtensions.h"

#include <stdexcept>

namespace Corvanta::VLW::Hub::Extensions::StringExtensions {
namespace {

// Following bytes have the form 10xxxxxx, which no first byte has.
constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes the character that starts with this byte has; 0 for a byte that starts none.
constexpr int SequenceLength(unsigned char byte) {
    return byte < 0x80             ? 1
           : (byte & 0xE0) == 0xC0 ? 2
           : (byte & 0xF0) == 0xE0 ? 3
           : (byte & 0xF8) == 0xF0 ? 4
                                   : 0;
}

} // namespace

std::vector<std::string> SplitEveryXCharacters(std::string_view s, int partLength) {
    if (partLength <= 0)
        throw std::invalid_argument("Part length has to be positive. (Parameter 'partLength')");
    std::vector<std::string> parts;
    int inPart = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto byte = static_cast<unsigned char>(s[i]);
        // The count moves only on a first byte, as `&&` skips the increment for the others. It
        // runs over the whole text: with a length of 2, "héllo" opens pieces at counts 0, 2 and 4,
        // giving "hé", "ll" and "o".
        if (!IsContinuation(byte) && inPart++ % partLength == 0)
            parts.emplace_back();
        if (parts.empty()) // Text that starts in the middle of a character.
            parts.emplace_back();
        parts.back() += s[i];
    }
    return parts;
}

std::optional<std::u32string> ToCodePoints(std::string_view text) {
    // Both tables are indexed by sequence length. Entry 0 is never read, since a length of 0
    // returns first.
    static constexpr char32_t kLeadMasks[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string codePoints;
    for (size_t i = 0; i < text.size();) {
        const int length = SequenceLength(static_cast<unsigned char>(text[i]));
        // Also refuses a character cut off by the end of the text, which keeps the inner loop
        // within bounds.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        char32_t codePoint = static_cast<unsigned char>(text[i]) & kLeadMasks[length];
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(byte))
                return std::nullopt;
            // Each following byte adds six bits: C3 A9 starts as 3, then 3 << 6 | 0x29 gives 0xE9,
            // "é".
            codePoint = codePoint << 6 | (byte & 0x3F);
        }
        // Overlong forms, surrogates and what lies beyond Unicode are no valid UTF-8.
        if (codePoint < kSmallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
            codePoint > 0x10FFFF)
            return std::nullopt;
        codePoints += codePoint;
        i += length;
    }
    return codePoints;
}

// The reverse of `ToCodePoints`, whose results it turns back into the same bytes. The values
// themselves are not checked.
std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // Four, six and six bits: U+20AC becomes E2 82 AC.
            text += static_cast<char>(0xE0 | c >> 12);
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | c >> 18);
            text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace Corvanta::VLW::Hub::Extensions::StringExtensions
