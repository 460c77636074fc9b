#pragma once

#include "core/data/Enum.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 and compare ordinally. Case and white space mean ASCII unless stated.

namespace Corvanta::Strings {

/// Keeps empty parts, so the result is never empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(const auto& items, std::string_view separator) {
    return fmt::format("{0}", fmt::join(items, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool IsBlank(std::string_view text);

/// The whole text must be the number, white space aside.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// "12,345" and "-1,000": for a person to read, never to parse back.
std::string WithThousands(int64_t number);

/// The code points of valid UTF-8; none if it is not.
std::optional<std::u32string> CodePointsOf(std::string_view text);

/// Length limits count UTF-16 units, as other devices do.
int Utf16Length(std::string_view text);

/// The longest start of the text within the limit. Never splits a character.
std::string TruncateUtf16(std::string_view text, int maxLength);

/// Percent-encoding, for one part of an address.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

} // namespace Corvanta::Strings

/// `fmt::format` writes a named enum by name, and anything that has a `ToString` method through it.
template <Corvanta::NamedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<std::string> {
    auto format(Enum value, auto& context) const {
        return formatter<std::string>::format(Corvanta::ToString(value), context);
    }
};

template <typename T>
    requires requires(const T& value) { value.ToString(); }
struct fmt::formatter<T> : fmt::formatter<std::string> {
    auto format(const T& value, auto& context) const {
        return formatter<std::string>::format(value.ToString(), context);
    }
};
