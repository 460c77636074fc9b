#pragma once

// How each kind of type maps to JSON. Included by Json.h only.

#include "core/data/Json.h"

namespace Corvanta::Json {
namespace Detail {

template <typename T, template <typename...> typename Template>
constexpr bool kIs = false;
template <template <typename...> typename Template, typename... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

template <typename T>
concept Nullable = kIs<T, std::optional> || kIs<T, std::shared_ptr>;

template <typename T>
concept TimeValue = std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>;

template <typename Record>
using Members = boost::describe::describe_members<Record, boost::describe::mod_any_access |
                                                              boost::describe::mod_inherited>;

/// A member travels under its own name, unless the record's `kJsonNames` gives it another.
template <typename Record>
constexpr std::string_view WireName(std::string_view member) {
    if constexpr (requires { Record::kJsonNames; })
        for (const auto& [name, wire] : Record::kJsonNames)
            if (name == member)
                return wire;
    return member;
}

template <typename Record>
constexpr std::string_view TypeName() {
    if constexpr (requires { Record::kJsonType; })
        return Record::kJsonType;
    return "";
}

[[noreturn]] void FailExpecting(std::string_view expected, const Value& found);

Object BeginObject(std::string_view typeName, const Options& options);
Value EndList(Array items, const Options& options);
void AddMember(Object& object, std::string_view name, Value value, const Options& options);
Value FloatValue(float number);

bool ReadBool(const Value& value);
int64_t ReadInteger(const Value& value, int64_t min, int64_t max);
double ReadDouble(const Value& value, bool isTextTaken);
std::string ReadString(const Value& value);
const Object& ReadObject(const Value& value, std::string_view typeName, const Options& options);
const Array& ReadList(const Value& value, const Options& options);
const Value* FindMember(const Object& object, std::string_view name, const Options& options);

/// Runs `read`, adding `step` (a member's name or an index) to the path of a failure.
void ReadAt(const auto& step, const auto& read) {
    try {
        read();
    } catch (const Exception& error) {
        throw error.Inside(fmt::format(
            fmt::runtime(std::is_integral_v<std::decay_t<decltype(step)>> ? "[{0}]" : "{0}"), step));
    }
}

template <typename T>
T ReadIntegral(const Value& value, bool isTextTaken) {
    using Limits = std::numeric_limits<T>;
    if (!isTextTaken && value.is_string())
        FailExpecting("a number", value);
    return T(
        ReadInteger(value, int64_t(Limits::min()), int64_t(std::min<uint64_t>(Limits::max(), INT64_MAX))));
}

template <typename Enum>
Enum ReadEnum(const Value& value, bool isTextTaken) {
    if constexpr (NamedEnum<Enum>)
        if (value.is_string())
            if (const auto named = TryParseEnum<Enum>(value.get_string()))
                return *named;
    if (value.is_string() && !Strings::TryParseInt(value.get_string()))
        FailExpecting("a known name", value);
    return Enum(ReadIntegral<std::underlying_type_t<Enum>>(value, isTextTaken));
}

template <typename Map>
Map ReadMap(const Value& value, const Options& options) {
    using Entry = typename Map::value_type;
    Map map;
    for (const auto& member : ReadObject(value, kMapType, options))
        if (const std::string_view key = member.key(); key != kTypeKey)
            ReadAt(key, [&] {
                map[FromValue<typename Entry::first_type>(Value(member.key()))] =
                    FromValue<typename Entry::second_type>(member.value(), options);
            });
    return map;
}

} // namespace Detail

template <typename Record>
Object WriteMembers(const Record& record, const Options& options) {
    Object object = Detail::BeginObject(Detail::TypeName<Record>(), options);
    boost::mp11::mp_for_each<Detail::Members<Record>>([&](auto member) {
        Detail::AddMember(object, Detail::WireName<Record>(member.name),
                          ToValue(record.*member.pointer, options), options);
    });
    return object;
}

template <typename Record>
void ReadMembers(const Value& value, Record& record, const Options& options) {
    [[maybe_unused]] const Object& object = Detail::ReadObject(value, Detail::TypeName<Record>(), options);
    boost::mp11::mp_for_each<Detail::Members<Record>>([&](auto member) {
        auto& field = record.*member.pointer;
        const std::string_view name = Detail::WireName<Record>(member.name);
        if (const Value* found = Detail::FindMember(object, name, options); found && !found->is_null())
            Detail::ReadAt(name, [&] { field = FromValue<std::decay_t<decltype(field)>>(*found, options); });
    });
}

template <typename T>
Value ToValue(const T& source, const Options& options) {
    if constexpr (requires { source.ToJson(options); }) {
        return source.ToJson(options);
    } else if constexpr (Detail::Nullable<T>) {
        return source ? ToValue(*source, options) : Value();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>)
            if (options.EnumNames)
                return Value(Corvanta::ToString(source));
        return Value(static_cast<int64_t>(source));
    } else if constexpr (std::is_same_v<T, float>) {
        return Detail::FloatValue(source);
    } else if constexpr (Detail::TimeValue<T>) {
        return Value(source.ToString());
    } else if constexpr (Detail::kIs<T, std::vector>) {
        Array items;
        for (const typename T::value_type& item : source)
            items.push_back(ToValue(item, options));
        return Detail::EndList(std::move(items), options);
    } else if constexpr (Detail::kIs<T, OrderedMap>) {
        Object object = Detail::BeginObject(kMapType, options);
        for (const auto& [key, value] : source)
            object[fmt::format("{0}", key)] = ToValue(value, options);
        return object;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        return WriteMembers(source, options);
    } else {
        return Value(source);
    }
}

template <typename T>
T FromValue(const Value& value, const Options& options) {
    if constexpr (requires { T::FromJson(value, options); }) {
        return T::FromJson(value, options);
    } else if constexpr (Detail::kIs<T, std::optional>) {
        return value.is_null() ? T() : T(FromValue<typename T::value_type>(value, options));
    } else if constexpr (Detail::kIs<T, std::shared_ptr>) {
        using Element = std::remove_const_t<typename T::element_type>;
        return value.is_null() ? T() : std::make_shared<Element>(FromValue<Element>(value, options));
    } else if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, Object>) {
        return Detail::ReadObject(value, "", {});
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Detail::ReadString(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Detail::ReadBool(value);
    } else if constexpr (std::is_integral_v<T>) {
        return Detail::ReadIntegral<T>(value, options.NumbersFromTexts);
    } else if constexpr (std::is_floating_point_v<T>) {
        return T(Detail::ReadDouble(value, options.NumbersFromTexts));
    } else if constexpr (std::is_enum_v<T>) {
        return Detail::ReadEnum<T>(value, options.NumbersFromTexts);
    } else if constexpr (Detail::TimeValue<T>) {
        if (const auto time = T::TryParse(Detail::ReadString(value)))
            return *time;
        Detail::FailExpecting("a time", value);
    } else if constexpr (Detail::kIs<T, std::vector>) {
        T items;
        for (const Value& item : Detail::ReadList(value, options))
            Detail::ReadAt(items.size(),
                           [&] { items.push_back(FromValue<typename T::value_type>(item, options)); });
        return items;
    } else if constexpr (Detail::kIs<T, OrderedMap>) {
        return Detail::ReadMap<T>(value, options);
    } else {
        T record{};
        ReadMembers(value, record, options);
        return record;
    }
}

} // namespace Corvanta::Json
