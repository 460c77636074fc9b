#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A function that a developer tool can list and call by name with arguments typed in as text: the console's
/// commands, the settings panel's debug functions and the remote commands all describe their callables this
/// way.
namespace Corvanta::Debug {

/// The kinds of parameter that a tool can ask for and convert from text.
enum class ParameterKind { Int32, Bool, Text, Single, Double, Decimal, Enum };

struct ParameterType {
    ParameterKind Kind = ParameterKind::Text;
    /// How a listing spells the type: "int32", "bool", "string", "float", "double", "decimal", or an enum's
    /// qualified name.
    std::string FullName;
    /// An enum's member names, in the order of their numeric values 0, 1, 2, ...
    std::vector<std::string> EnumNames;

    static ParameterType Int32();
    static ParameterType Bool();
    static ParameterType Text();
    static ParameterType Single();
    static ParameterType Double();
    static ParameterType Decimal();
    static ParameterType Enum(std::string fullName, std::vector<std::string> names);

    bool operator==(const ParameterType&) const = default;
};

/// One argument's value. An enum member is its numeric value (an int32); a decimal is held as a double.
using Value = std::variant<std::monostate, std::int32_t, bool, std::string, float, double>;

struct Parameter {
    std::string Name;
    ParameterType Type;
    /// The value used when a caller leaves the argument out; none means the argument is required.
    std::optional<Value> Default;
};

struct DebugFunction {
    std::string Name;
    /// The qualified name of the class that declares it, for warnings and listings.
    std::string DeclaringType;
    std::string Description;
    std::vector<Parameter> Parameters;
    /// Called with one value per parameter, each of its parameter's type.
    std::function<void(const std::vector<Value>&)> Invoke;
};

/// Converts a typed-in text to a value of the given type, independent of the locale: an integer in decimal
/// digits, "true" or "false" in any case, a number with "." as its decimal point, an enum member's name as
/// spelled in its enum or its numeric value. Surrounding blanks are ignored. Nothing when the text does not
/// convert.
std::optional<Value> ConvertObjectToType(std::string_view text, const ParameterType& type);

/// A value as a tool shows it: the inverse of `ConvertObjectToType` (an enum member by its name).
std::string ToText(const Value& value, const ParameterType& type);

} // namespace Corvanta::Debug
