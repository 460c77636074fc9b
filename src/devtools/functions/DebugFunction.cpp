/*
 * Converts typed-in text to typed values and back for the debug functions. `ConvertObjectToType`
 * trims the text, picks a parser by the parameter's kind and returns nothing on a mismatch.
 * `ToText` goes the other way, choosing by the type the variant holds and consulting the parameter
 * type only to name enum members.
 */
#include "devtools/functions/DebugFunction.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Corvanta::Debug {

namespace {

std::string_view Trimmed(std::string_view text) {
    // The cast matters: `isspace` is undefined for a negative `char`, which a non-ASCII byte can
    // be.
    auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

template <typename Number>
std::optional<Number> Parsed(std::string_view text) {
    // `from_chars` does not accept a leading plus sign.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text and fit its type: as an int32, "12abc", "3.5" and
    // "3000000000" all give nothing.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    // `from_chars` also reads "inf" and "nan", which are refused here.
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(number))
            return std::nullopt;
    return number;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

ParameterType ParameterType::Int32() {
    return {ParameterKind::Int32, "int32", {}};
}
ParameterType ParameterType::Bool() {
    return {ParameterKind::Bool, "bool", {}};
}
ParameterType ParameterType::Text() {
    return {ParameterKind::Text, "string", {}};
}
ParameterType ParameterType::Single() {
    return {ParameterKind::Single, "float", {}};
}
ParameterType ParameterType::Double() {
    return {ParameterKind::Double, "double", {}};
}
ParameterType ParameterType::Decimal() {
    return {ParameterKind::Decimal, "decimal", {}};
}
ParameterType ParameterType::Enum(std::string fullName, std::vector<std::string> names) {
    return {ParameterKind::Enum, std::move(fullName), std::move(names)};
}

std::optional<Value> ConvertObjectToType(std::string_view text, const ParameterType& type) {
    // Handled before trimming, so a string argument keeps its blanks and may be empty.
    if (type.Kind == ParameterKind::Text)
        return Value{std::string(text)};
    text = Trimmed(text);
    switch (type.Kind) {
    case ParameterKind::Int32:
        if (auto number = Parsed<std::int32_t>(text))
            return Value{*number};
        return std::nullopt;
    case ParameterKind::Bool:
        if (EqualsIgnoringCase(text, "true"))
            return Value{true};
        if (EqualsIgnoringCase(text, "false"))
            return Value{false};
        return std::nullopt;
    case ParameterKind::Single:
        if (auto number = Parsed<float>(text))
            return Value{*number};
        return std::nullopt;
    case ParameterKind::Double:
    // A decimal is parsed as a double and so has only a double's precision.
    case ParameterKind::Decimal:
        if (auto number = Parsed<double>(text))
            return Value{*number};
        return std::nullopt;
    case ParameterKind::Enum: {
        // Names are tried first and must match in case. With the names Low and High, "High" and
        // "1" both give 1, while "high" and "2" give nothing.
        const auto named = std::ranges::find(type.EnumNames, text);
        if (named != type.EnumNames.end())
            return Value{static_cast<std::int32_t>(named - type.EnumNames.begin())};
        auto number = Parsed<std::int32_t>(text);
        if (number && *number >= 0 && *number < static_cast<std::int32_t>(type.EnumNames.size()))
            return Value{*number};
        return std::nullopt;
    }
    // Already answered above; listed so that the switch names every kind.
    case ParameterKind::Text: break;
    }
    return std::nullopt;
}

std::string ToText(const Value& value, const ParameterType& type) {
    return std::visit(
        [&type]<typename T>(const T& held) -> std::string {
            // An unset value shows as empty text.
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, bool>)
                return held ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::int32_t>) {
                // An enum number outside the list of names falls through and is shown as digits.
                if (type.Kind == ParameterKind::Enum && held >= 0 &&
                    held < static_cast<std::int32_t>(type.EnumNames.size()))
                    return type.EnumNames[static_cast<std::size_t>(held)];
                return std::to_string(held);
            } else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace Corvanta::Debug
