#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Enums by name. Declare one with BOOST_DEFINE_ENUM_CLASS, or follow it with BOOST_DESCRIBE_ENUM.
// Those take at most 52 names; a longer list goes through BOOST_DESCRIBE_ENUM_BEGIN, _ENTRY and _END.

namespace Corvanta {

template <typename Enum>
concept NamedEnum = boost::describe::has_describe_enumerators<Enum>::value;

/// Every value with its name, in the order of declaration.
template <NamedEnum Enum>
const std::vector<std::pair<Enum, std::string_view>>& EnumEntries() {
    static const auto entries = []<template <typename...> typename List, typename... Entry>(List<Entry...>) {
        return std::vector<std::pair<Enum, std::string_view>>{{Entry::value, Entry::name}...};
    }(boost::describe::describe_enumerators<Enum>());
    return entries;
}

template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& [value, name] : EnumEntries<Enum>())
        values.push_back(value);
    return values;
}

/// The value's name, or its number if it has none.
template <NamedEnum Enum>
std::string ToString(Enum value) {
    for (const auto& [candidate, name] : EnumEntries<Enum>())
        if (candidate == value)
            return std::string(name);
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum Enum>
std::optional<Enum> TryParseEnum(std::string_view text) {
    for (const auto& [value, name] : EnumEntries<Enum>())
        if (name == text)
            return value;
    return std::nullopt;
}

} // namespace Corvanta
