/*
 * Splits, trims, recases, parses, formats and percent-encodes text, and measures it in code points
 * and UTF-16 units. `Trim` prepares the input of the number parsers, and `Replace` is a `Split`
 * followed by a `Join`. The functions share no state and leave their input alone. A number that
 * does not parse, or bytes that do not decode to code points, give an empty optional rather than
 * an exception.
 */
#include "core/data/Strings.h"

#include <algorithm>
#include <charconv>

namespace Corvanta::Strings {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is skipped here. "+5" gives 5, while
    // "+-5" keeps its plus and fails instead of yielding -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* last = trimmed.data() + trimmed.size();
    Number value{};
    const auto [end, error] = std::from_chars(trimmed.data() + (hasPlus ? 1 : 0), last, value);
    // Leftover characters fail the parse, so "12px" gives none, as do empty text and a number out
    // of the type's range.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

// `from` and `to` are the first letters of the two cases. Bytes of multi-byte characters lie
// outside A-Z and a-z, so UTF-8 stays intact.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26)
            c = char(c - from + to);
    return result;
}

/// A character counts at its first byte; one of four bytes needs a surrogate pair.
int Utf16Units(unsigned char byte) {
    const bool isContinuation = (byte & 0xC0) == 0x80;
    return isContinuation ? 0 : byte >= 0xF0 ? 2 : 1;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at position 0 forever, so it skips the loop and the whole
    // text becomes the one part. "a,,b" split at "," gives "a", "" and "b".
    for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

// An empty `from` changes nothing, since `Split` then returns the text whole. What `to` puts in is
// not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    // In blank text both searches give `npos`: `min` cuts the first to the full length, and adding
    // 1 wraps the second to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return std::string(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == text.npos;
}

std::string WithThousands(int64_t number) {
    const std::string digits = std::to_string(number);
    const size_t first = digits.starts_with('-') ? 1 : 0;
    std::string text = digits.substr(0, first);
    for (size_t i = first; i < digits.size(); ++i) {
        // A comma precedes a digit if the digits from there to the end number a multiple of three,
        // but never the first digit. In "-12345" that holds at i = 3, giving "-12,345".
        if (i > first && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<std::u32string> CodePointsOf(std::string_view text) {
    std::u32string points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80         ? 1
                              : (lead >> 5) == 6  ? 2
                              : (lead >> 4) == 14 ? 3
                              : (lead >> 3) == 30 ? 4
                                                  : 0;
        if (length == 0 || at + length > text.size())
            return std::nullopt;
        // The mask keeps the first byte's payload bits, and each further byte adds six. For E2 82
        // AC the point grows from 2 to 0x82 to 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte >> 6) != 2)
                return std::nullopt;
            point = (point << 6) | (byte & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (const char byte : text)
        length += Utf16Units(byte);
    return length;
}

std::string TruncateUtf16(std::string_view text, int maxLength) {
    size_t end = 0;
    // Continuation bytes add 0, so a character that fits is taken whole, and the loop can only
    // stop at a first byte. With a limit of 2, "a" and a four-byte emoji reach 1, then 3, so only
    // "a" stays.
    for (int length = 0; end < text.size() && (length += Utf16Units(text[end])) <= maxLength;)
        ++end;
    return std::string(text.substr(0, end));
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The bound of 0x80 keeps the locale behind `isalnum` from letting bytes of multi-byte
        // characters through.
        const bool isPlain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        encoded += isPlain ? std::string(1, char(c)) : fmt::format("%{0:02X}", c);
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // `from_chars` must consume two hex digits. Otherwise the percent sign stays as it is, so
        // "100%" survives. A plus is not turned into a space.
        const bool isEscape = text[i] == '%' && i + 2 < text.size() &&
                              std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        decoded += isEscape ? char(byte) : text[i];
        i += isEscape ? 2 : 0;
    }
    return decoded;
}

} // namespace Corvanta::Strings
