#pragma once

#include "core/data/Enum.h"
#include "core/data/OrderedMap.h"
#include "core/data/Strings.h"
#include "core/time/DateTime.h"

#include <boost/describe.hpp>
#include <boost/json.hpp>

#include <memory>
#include <optional>
#include <utility>

/// JSON for plain values, enums, times, optionals, shared pointers, vectors, ordered maps, and records
/// that BOOST_DESCRIBE_STRUCT describes. Include this in source files only: it is slow to compile.
///
/// Members keep their order. An absent one is not written; a missing or null one keeps its default;
/// an unknown one is ignored. A record's `kJsonNames`, pairs of member and wire name, renames members on
/// the wire. A type with a form of its own has the two methods
/// `boost::json::value ToJson(const Json::Options&) const` and
/// `static T FromJson(const boost::json::value&, const Json::Options&)`.
namespace Corvanta::Json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

struct Options {
    /// Enums are written as numbers otherwise. Both forms are always read.
    bool EnumNames = false;

    /// Records that have a `kJsonType`, lists and maps start with a "$type" member, and a list's items
    /// move to "$values". Reading then refuses any "$type" but the one that would be written.
    bool TypeNames = false;

    bool WriteNulls = false;
    bool Indented = false;

    /// A record's members are found whatever the case of their names. An exact match comes first.
    bool IgnoreCase = false;

    /// A number may also come as a text that holds one (`"5"`), as the game's stored files have it. A
    /// peer that must send numbers as numbers is read with this off.
    bool NumbersFromTexts = true;
};

inline constexpr std::string_view kTypeKey = "$type", kValuesKey = "$values";
inline constexpr std::string_view kListType = "Corvanta.List, Corvanta", kMapType = "Corvanta.Map, Corvanta";

/// Says what was wrong and where: "[3].Colour: ...".
class Exception : public std::runtime_error {
public:
    explicit Exception(std::string problem, std::string path = "");
    Exception Inside(std::string_view step) const;

    std::string Problem, Path;
};

/// The value's tree is kept in `storage`, the default resource unless told.
Value Parse(std::string_view text, boost::json::storage_ptr storage = {});
std::string Serialize(const Value& value, bool isIndented = false);

/// The "$type" of an object; empty if it has none.
std::string TypeNameOf(const Value& value);

template <typename T>
Value ToValue(const T& source, const Options& options = {});

template <typename T>
T FromValue(const Value& value, const Options& options = {});

template <typename T>
std::string Write(const T& source, const Options& options = {}) {
    return Serialize(ToValue(source, options), options.Indented);
}

template <typename T>
T Read(std::string_view text, const Options& options = {}) {
    return FromValue<T>(Parse(text), options);
}

/// The member-by-member mapping, for a `ToJson` or `FromJson` that only adds to it.
template <typename Record>
Object WriteMembers(const Record& record, const Options& options);

template <typename Record>
void ReadMembers(const Value& value, Record& record, const Options& options);

} // namespace Corvanta::Json

#include "core/data/JsonMapping.h"
