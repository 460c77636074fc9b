#pragma once

#include "core/data/Enum.h"
#include "devtools/functions/DebugFunction.h"

#include <boost/core/type_name.hpp>

#include <type_traits>

/// Describes a console command from a typed function, so that a command's parameters, their types and
/// defaults are written once, beside the code that runs it:
///
///     ConsoleCommands commands("Corvanta::DebugManager");
///     commands.Add("QuickStartSpGameWithArgs", "Quick start a new test SP game with arguments",
///                  [this](std::string map, int aiCount) { QuickStartSp(map, aiCount); },
///                  Arg<std::string>("map", "Kettrim"), Arg<int>("aiCount", 2));
///     console.Register(this, commands.Take());
namespace Corvanta::Debug {

/// One parameter: its name, and its default when it may be left out.
template <typename T>
struct Arg {
    explicit Arg(std::string name) : Name(std::move(name)) {}
    Arg(std::string name, T value) : Name(std::move(name)), Default(std::move(value)) {}

    std::string Name;
    std::optional<T> Default;
};

namespace Detail {

// An enum's names go in declaration order, and its values are their places in that order.
template <typename T>
ParameterType TypeOf() {
    if constexpr (std::is_same_v<T, int>)
        return ParameterType::Int32();
    else if constexpr (std::is_same_v<T, bool>)
        return ParameterType::Bool();
    else if constexpr (std::is_same_v<T, std::string>)
        return ParameterType::Text();
    else if constexpr (std::is_same_v<T, float>)
        return ParameterType::Single();
    else if constexpr (std::is_same_v<T, double>)
        return ParameterType::Decimal();
    else {
        static_assert(NamedEnum<T>, "A console parameter is int, bool, text, float, double or a named enum");
        std::vector<std::string> names;
        for (const auto& [value, name] : EnumEntries<T>())
            names.emplace_back(name);
        return ParameterType::Enum(boost::core::type_name<T>(), std::move(names));
    }
}

template <typename T>
Value ToValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        const auto& entries = EnumEntries<T>();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].first == value)
                return std::int32_t(i);
        return std::int32_t(-1);
    } else if constexpr (std::is_same_v<T, int>) {
        return std::int32_t(value);
    } else {
        return value;
    }
}

template <typename T>
T FromValue(const Value& value) {
    if constexpr (std::is_enum_v<T>)
        return EnumEntries<T>().at(size_t(std::get<std::int32_t>(value))).first;
    else if constexpr (std::is_same_v<T, int>)
        return std::get<std::int32_t>(value);
    else
        return std::get<T>(value);
}

template <typename T>
Parameter Describe(const Arg<T>& arg) {
    return {arg.Name, TypeOf<T>(),
            arg.Default ? std::optional<Value>(ToValue(*arg.Default)) : std::optional<Value>()};
}

} // namespace Detail

/// The commands of one declaring type, gathered before they are registered.
class ConsoleCommands {
public:
    explicit ConsoleCommands(std::string declaringType) : m_DeclaringType(std::move(declaringType)) {}

    template <typename... T>
    ConsoleCommands& Add(std::string name, std::string description,
                         std::type_identity_t<std::function<void(T...)>> run, Arg<T>... args) {
        m_Commands.push_back({std::move(name),
                              m_DeclaringType,
                              std::move(description),
                              {Detail::Describe(args)...},
                              [run = std::move(run)](const std::vector<Value>& values) {
                                  Call(run, values, std::index_sequence_for<T...>());
                              }});
        return *this;
    }

    std::vector<DebugFunction> Take() { return std::exchange(m_Commands, {}); }

private:
    template <typename... T, size_t... I>
    static void Call(const std::function<void(T...)>& run, const std::vector<Value>& values,
                     std::index_sequence<I...>) {
        run(Detail::FromValue<std::decay_t<T>>(values.at(I))...);
    }

    std::string m_DeclaringType;
    std::vector<DebugFunction> m_Commands;
};

} // namespace Corvanta::Debug
