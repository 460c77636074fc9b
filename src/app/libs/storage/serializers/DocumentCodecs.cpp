/*
 * Turns JSON values into two binary forms, BSON and a tagged form, and back. Each encoder walks
 * the value recursively and appends to one output string; each decoder pulls bytes through a
 * shared forward-only Reader and builds the value as it goes. The nesting depth is passed down and
 * checked on both sides, so a value too deep to read is already refused when written. Data that
 * does not fit raises std::invalid_argument, and no partial result is returned.
 */
#include "app/libs/storage/serializers/DocumentCodecs.h"

#include "core/data/Json.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace Corvanta::VLW::Storage::Serializers {
namespace {

// Put and Reader::Take copy numbers as they lie in memory, with no swapping of bytes, so the
// stored forms are right only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "Both forms are little-endian, as is every target");

// The type of the argument sets how many bytes are written, so the casts at the callers are part
// of the format: int32_t(5) becomes 05 00 00 00, while int64_t(5) takes eight bytes.
template <typename Number>
void Put(std::string& out, Number number) {
    char bytes[sizeof(Number)];
    std::memcpy(bytes, &number, sizeof(Number));
    out.append(bytes, sizeof(Number));
}

/// Reads forward through bytes, and refuses to read past their end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

    template <typename Number>
    Number Take() {
        Number number;
        // Bytes checks the range before anything is copied, and memcpy works at any offset, where
        // reading through a cast pointer would need alignment.
        std::memcpy(&number, Bytes(sizeof(Number)).data(), sizeof(Number));
        return number;
    }

    // Returns a view into the input, not a copy, so the input must outlive it.
    std::string_view Bytes(size_t count) {
        // The position does not pass the size, so the subtraction cannot wrap, whereas position
        // plus a huge count could. With 10 bytes and position 8, a count of 2 passes and 3 throws.
        if (count > m_Bytes.size() - m_Position)
            throw std::invalid_argument("The data ends too soon");
        const std::string_view taken = m_Bytes.substr(m_Position, count);
        m_Position += count;
        return taken;
    }

    std::string_view CString() {
        const size_t end = m_Bytes.find('\0', m_Position);
        if (end == std::string_view::npos)
            throw std::invalid_argument("A name has no end");
        const std::string_view text = m_Bytes.substr(m_Position, end - m_Position);
        // Steps over the zero byte, which is not part of the returned text.
        m_Position = end + 1;
        return text;
    }

    size_t Position() const { return m_Position; }
    bool AtEnd() const { return m_Position == m_Bytes.size(); }

private:
    std::string_view m_Bytes;
    size_t m_Position = 0;
};

// A document nested deeper than this is refused, so that damaged data cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// The top value has depth 0, so depth 64 passes and 65 throws. BSON checks only documents and
// arrays, while the tagged form checks plain values too, so there a number inside a container at
// depth 64 is already refused.
void CheckDepth(int depth) {
    if (depth > kMaxDepth)
        throw std::invalid_argument("The data is nested too deeply");
}

namespace BsonType {
constexpr char Double = 0x01, String = 0x02, Document = 0x03, Array = 0x04, Bool = 0x08, Null = 0x0A,
               Int64 = 0x12;
}

void EncodeDocument(std::string& out, const boost::json::value& value, int depth);

// Writes one member as type byte, name, zero byte and content. The depth is that of the enclosing
// document, so only nested documents and arrays add one.
void EncodeElement(std::string& out, std::string_view name, const boost::json::value& value, int depth) {
    // The name is stored up to its first zero byte, so a zero inside it would cut it short and
    // make the reader take the rest for content.
    if (name.find('\0') != std::string_view::npos)
        throw std::invalid_argument("A member's name holds a zero byte");
    const auto header = [&](char type) {
        out += type;
        out.append(name);
        out += '\0';
    };
    switch (value.kind()) {
    case boost::json::kind::null: return header(BsonType::Null);
    case boost::json::kind::bool_:
        header(BsonType::Bool);
        out += value.get_bool() ? '\1' : '\0';
        return;
    case boost::json::kind::int64: header(BsonType::Int64); return Put(out, value.get_int64());
    case boost::json::kind::uint64:
        // The form is written with signed 64-bit integers only: 9223372036854775807 still fits,
        // one more throws. A smaller unsigned number is stored as signed and comes back as signed.
        if (value.get_uint64() > uint64_t(INT64_MAX))
            throw std::invalid_argument("A number is too large for the binary form");
        header(BsonType::Int64);
        return Put(out, int64_t(value.get_uint64()));
    case boost::json::kind::double_: header(BsonType::Double); return Put(out, value.get_double());
    case boost::json::kind::string: {
        header(BsonType::String);
        const auto& text = value.get_string();
        // The length counts the closing zero: "abc" is stored as 4, the three letters and a zero.
        // Since the length decides, the text itself may hold zero bytes.
        Put(out, int32_t(text.size() + 1));
        out.append(text.data(), text.size());
        out += '\0';
        return;
    }
    case boost::json::kind::array: header(BsonType::Array); return EncodeDocument(out, value, depth + 1);
    case boost::json::kind::object: header(BsonType::Document); return EncodeDocument(out, value, depth + 1);
    }
}

// An array is a document whose members are named "0", "1" and so on.
void EncodeDocument(std::string& out, const boost::json::value& value, int depth) {
    CheckDepth(depth);
    // Kept as an offset because the string may move to new memory while it grows. The four bytes
    // written next hold the place of the length, which is known only at the end.
    const size_t start = out.size();
    Put(out, int32_t(0));
    if (value.is_array()) {
        int index = 0;
        for (const auto& item : value.get_array())
            EncodeElement(out, std::to_string(index++), item, depth);
    } else {
        // Takes the value for an object without asking: Bson::Encode checks the top value, and
        // EncodeElement passes on only arrays and objects.
        for (const auto& member : value.get_object())
            EncodeElement(out, member.key(), member.value(), depth);
    }
    out += '\0';
    // Counts the four length bytes and the closing zero as well, so an empty object is 5 bytes
    // long: 05 00 00 00 00.
    const auto length = int32_t(out.size() - start);
    std::memcpy(out.data() + start, &length, sizeof length);
}

boost::json::value DecodeDocument(Reader& reader, bool isArray, int depth);

boost::json::value DecodeValue(Reader& reader, char type, int depth) {
    switch (type) {
    case BsonType::Null: return nullptr;
    case BsonType::Bool: return reader.Take<uint8_t>() != 0;
    case BsonType::Int64: return reader.Take<int64_t>();
    case 0x10: // A 32-bit integer, which other writers use for small numbers.
        return int64_t(reader.Take<int32_t>());
    case BsonType::Double: return reader.Take<double>();
    case BsonType::String: {
        const auto length = reader.Take<int32_t>();
        // Must come before the cast to size_t, which would turn a negative length into a huge one,
        // and before back(), which needs at least one byte.
        if (length < 1)
            throw std::invalid_argument("A text has a bad length");
        const std::string_view text = reader.Bytes(size_t(length));
        if (text.back() != '\0')
            throw std::invalid_argument("A text has no end");
        return boost::json::string(text.substr(0, text.size() - 1));
    }
    case BsonType::Document:
    case BsonType::Array: return DecodeDocument(reader, type == BsonType::Array, depth + 1);
    // A kind that is not known cannot be skipped, because nothing in the data tells how long its
    // content is.
    default: throw std::invalid_argument("The data holds a kind of value that is not read here");
    }
}

boost::json::value DecodeDocument(Reader& reader, bool isArray, int depth) {
    CheckDepth(depth);
    const size_t start = reader.Position();
    const auto length = reader.Take<int32_t>();
    // Five is the smallest document: four bytes of length and the closing zero.
    if (length < 5)
        throw std::invalid_argument("A document has a bad length");
    boost::json::object object;
    boost::json::array array;
    // A zero in place of a type byte ends the document. If it is missing, the loop runs until the
    // Reader throws at the end of the data.
    for (char type; (type = reader.Take<char>()) != '\0';) {
        const std::string name(reader.CString());
        boost::json::value item = DecodeValue(reader, type, depth);
        // The names of array members are read but dropped, so items keep the order they are stored
        // in. In an object a repeated name keeps its last value.
        if (isArray)
            array.push_back(std::move(item));
        else
            object[name] = std::move(item);
    }
    // The start was taken before the length was read, so both sides count the same bytes. For
    // {"a": true} that is 4 for the length, 1 for the type, 2 for the name, 1 for the value and 1
    // for the end, 9 in all.
    if (reader.Position() - start != size_t(length))
        throw std::invalid_argument("A document's length does not match its content");
    return isArray ? boost::json::value(std::move(array)) : boost::json::value(std::move(object));
}

namespace Tag {
constexpr char Null = 'n', True = 't', False = 'f', Int = 'i', Unsigned = 'u', Double = 'd', String = 's',
               Array = 'a', Object = 'o';
}
constexpr std::string_view kMark = "CVB1";

// The parameter type fixes every count at eight bytes, which is what TakeCount reads.
void PutCount(std::string& out, uint64_t count) {
    Put(out, count);
}

uint64_t TakeCount(Reader& reader) {
    const auto count = reader.Take<uint64_t>();
    // Exactly 2^32 is still accepted; anything above is taken as damage.
    if (count > (uint64_t(1) << 32))
        throw std::invalid_argument("A count is out of range");
    return count;
}

// Writes a tag, then the content. Containers and texts carry a count in front, so no closing mark
// is needed: "abc" takes 1 + 8 + 3 = 12 bytes. Signed and unsigned numbers have separate tags, so
// the full unsigned range survives.
void EncodeTagged(std::string& out, const boost::json::value& value, int depth) {
    CheckDepth(depth);
    switch (value.kind()) {
    case boost::json::kind::null: out += Tag::Null; return;
    case boost::json::kind::bool_: out += value.get_bool() ? Tag::True : Tag::False; return;
    case boost::json::kind::int64: out += Tag::Int; return Put(out, value.get_int64());
    case boost::json::kind::uint64: out += Tag::Unsigned; return Put(out, value.get_uint64());
    case boost::json::kind::double_: out += Tag::Double; return Put(out, value.get_double());
    case boost::json::kind::string:
        out += Tag::String;
        PutCount(out, value.get_string().size());
        out.append(value.get_string().data(), value.get_string().size());
        return;
    case boost::json::kind::array:
        out += Tag::Array;
        PutCount(out, value.get_array().size());
        for (const auto& item : value.get_array())
            EncodeTagged(out, item, depth + 1);
        return;
    case boost::json::kind::object:
        out += Tag::Object;
        PutCount(out, value.get_object().size());
        for (const auto& member : value.get_object()) {
            // A key is written as count and bytes without a tag, so unlike in BSON it may hold a
            // zero byte.
            PutCount(out, member.key().size());
            out.append(member.key());
            EncodeTagged(out, member.value(), depth + 1);
        }
        return;
    }
}

boost::json::value DecodeTagged(Reader& reader, int depth) {
    CheckDepth(depth);
    switch (reader.Take<char>()) {
    case Tag::Null: return nullptr;
    case Tag::True: return true;
    case Tag::False: return false;
    case Tag::Int: return reader.Take<int64_t>();
    case Tag::Unsigned: return reader.Take<uint64_t>();
    case Tag::Double: return reader.Take<double>();
    case Tag::String: return boost::json::string(reader.Bytes(TakeCount(reader)));
    case Tag::Array: {
        boost::json::array array;
        // The count is read once, in the loop's first part. No memory is reserved for it, so a
        // count that is too high runs into the end of the data instead of asking for a huge array.
        for (uint64_t i = 0, count = TakeCount(reader); i < count; ++i)
            array.push_back(DecodeTagged(reader, depth + 1));
        return array;
    }
    case Tag::Object: {
        boost::json::object object;
        for (uint64_t i = 0, count = TakeCount(reader); i < count; ++i) {
            const std::string key(reader.Bytes(TakeCount(reader)));
            object[key] = DecodeTagged(reader, depth + 1);
        }
        return object;
    }
    default: throw std::invalid_argument("The data holds an unknown tag");
    }
}

} // namespace

std::string Bson::Encode(const boost::json::value& document) {
    if (!document.is_object())
        throw std::invalid_argument("A binary JSON document is an object");
    std::string out;
    EncodeDocument(out, document, 0);
    return out;
}

boost::json::value Bson::Decode(std::string_view bytes) {
    Reader reader(bytes);
    // Leftover bytes are not checked, because BsonSerializer pads its documents with zeros: a
    // 9-byte document arrives as 256 bytes.
    return DecodeDocument(reader, false, 0);
}

std::string TaggedBinary::Encode(const boost::json::value& value) {
    std::string out(kMark);
    EncodeTagged(out, value, 0);
    return out;
}

boost::json::value TaggedBinary::Decode(std::string_view bytes) {
    if (!bytes.starts_with(kMark))
        throw std::invalid_argument("The data is not in the tagged binary form");
    Reader reader(bytes.substr(kMark.size()));
    boost::json::value value = DecodeTagged(reader, 0);
    // This form is written without padding, so anything after the value means the data is damaged.
    if (!reader.AtEnd())
        throw std::invalid_argument("The data goes on after its value");
    return value;
}

} // namespace Corvanta::VLW::Storage::Serializers
