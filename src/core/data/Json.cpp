#include "core/data/Json.h"

#include <cmath>

namespace Corvanta::Json {
namespace {

constexpr size_t kMaxDepth = 64;

/// The library would write 2.5 as "2.5E0", and it cannot indent.
class Writer {
public:
    explicit Writer(bool isIndented) : m_IsIndented(isIndented) {}

    std::string Text;

    void Write(const Value& value) {
        if (value.is_object())
            WriteAll('{', value.get_object(), '}');
        else if (value.is_array())
            WriteAll('[', value.get_array(), ']');
        else if (value.is_double())
            WriteDouble(value.get_double());
        else
            Text += boost::json::serialize(value);
    }

private:
    void Write(const boost::json::key_value_pair& member) {
        Text += boost::json::serialize(member.key()) + (m_IsIndented ? ": " : ":");
        Write(member.value());
    }

    void WriteDouble(double number) {
        const std::string digits = fmt::format("{0}", number);
        if (!std::isfinite(number))
            Text += '"' + digits + '"';
        else
            Text += digits.find_first_of(".e") == digits.npos ? digits + ".0" : digits;
    }

    void WriteAll(char open, const auto& items, char close) {
        Text += open;
        ++m_Depth;
        for (const char* separator = ""; const auto& item : items) {
            Text += std::exchange(separator, ",");
            BreakLine();
            Write(item);
        }
        --m_Depth;
        if (!items.empty())
            BreakLine();
        Text += close;
    }

    void BreakLine() {
        if (m_IsIndented)
            Text += '\n' + std::string(2 * m_Depth, ' ');
    }

    bool m_IsIndented;
    size_t m_Depth = 0;
};

} // namespace

Exception::Exception(std::string problem, std::string path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem), Problem(problem), Path(path) {}

Exception Exception::Inside(std::string_view step) const {
    return Exception(Problem,
                     fmt::format("{0}{1}{2}", step, Path.empty() || Path[0] == '[' ? "" : ".", Path));
}

Value Parse(std::string_view text, boost::json::storage_ptr storage) {
    boost::json::error_code error;
    Value value = boost::json::parse(text, error, std::move(storage), {.max_depth = kMaxDepth});
    if (error)
        throw Exception("not valid JSON (" + error.message() + ")");
    return value;
}

std::string Serialize(const Value& value, bool isIndented) {
    Writer writer(isIndented);
    writer.Write(value);
    return std::move(writer.Text);
}

std::string TypeNameOf(const Value& value) {
    const Value* name = value.is_object() ? value.get_object().if_contains(kTypeKey) : nullptr;
    return name ? Detail::ReadString(*name) : "";
}

namespace Detail {

void FailExpecting(std::string_view expected, const Value& found) {
    constexpr int kMaxShown = 60;
    const std::string shown = found.is_structured() ? std::string(to_string(found.kind())) : Serialize(found);
    throw Exception(
        fmt::format("expected {0}, found {1}", expected, Strings::TruncateUtf16(shown, kMaxShown)));
}

Object BeginObject(std::string_view typeName, const Options& options) {
    Object object;
    if (options.TypeNames && !typeName.empty())
        object[kTypeKey] = typeName;
    return object;
}

Value EndList(Array items, const Options& options) {
    if (!options.TypeNames)
        return items;
    Object list = BeginObject(kListType, options);
    list[kValuesKey] = std::move(items);
    return list;
}

void AddMember(Object& object, std::string_view name, Value value, const Options& options) {
    if (!value.is_null() || options.WriteNulls)
        object[name] = std::move(value);
}

// Through its shortest text, or 0.1f would be written as 0.10000000149011612.
Value FloatValue(float number) {
    return *Strings::TryParseDouble(fmt::format("{0}", number));
}

bool ReadBool(const Value& value) {
    if (!value.is_bool())
        FailExpecting("true or false", value);
    return value.get_bool();
}

int64_t ReadInteger(const Value& value, int64_t min, int64_t max) {
    std::optional<int64_t> number;
    if (value.is_int64())
        number = value.get_int64();
    else if (value.is_string())
        number = Strings::TryParseInt64(value.get_string());
    else if (value.is_uint64())
        number = Strings::TryParseInt64(Serialize(value));
    else if (value.is_double())
        number = Strings::TryParseInt64(fmt::format("{0}", value.get_double()));
    if (!number || *number < min || *number > max)
        FailExpecting("a whole number in range", value);
    return *number;
}

double ReadDouble(const Value& value, bool isTextTaken) {
    if (value.is_number())
        return value.to_number<double>();
    if (const auto number =
            value.is_string() && isTextTaken ? Strings::TryParseDouble(value.get_string()) : std::nullopt)
        return *number;
    FailExpecting("a number", value);
}

std::string ReadString(const Value& value) {
    if (!value.is_string())
        FailExpecting("a text", value);
    return std::string(value.get_string());
}

const Object& ReadObject(const Value& value, std::string_view typeName, const Options& options) {
    if (!value.is_object())
        FailExpecting("an object", value);
    const Object& object = value.get_object();
    if (options.TypeNames && object.contains(kTypeKey) && TypeNameOf(value) != typeName)
        FailExpecting(fmt::format("the type \"{0}\"", typeName), object.at(kTypeKey));
    return object;
}

const Value* FindMember(const Object& object, std::string_view name, const Options& options) {
    const Value* exact = object.if_contains(name);
    if (!exact && options.IgnoreCase)
        for (const auto& member : object)
            if (Strings::EqualsIgnoreCase(member.key(), name))
                return &member.value();
    return exact;
}

const Array& ReadList(const Value& value, const Options& options) {
    const Value* items =
        value.is_object() ? ReadObject(value, kListType, options).if_contains(kValuesKey) : &value;
    if (!items || !items->is_array())
        FailExpecting("a list", value);
    return items->get_array();
}

} // namespace Detail
} // namespace Corvanta::Json
