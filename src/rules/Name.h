#pragma once

#include "core/data/JsonFwd.h"

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Corvanta {

/// The id of a route or a ticket, kept as the number that the process gives each text the first time it
/// meets it. Copying or comparing one touches no text and asks for no memory; the text itself is kept once,
/// for the life of the process, so a reference to it never dangles. It reads as the text wherever a
/// `std::string` or a `std::string_view` is asked for, and orders as its text does.
///
/// The process learns at most `kMostTexts` texts of at most `kLongestText` bytes each. A text that it has
/// not met is refused with `std::length_error` past either, so that ids read from outside cannot make the
/// table grow without end; read from JSON, the refusal is a `Json::Exception`, as other bad input is.
class Name {
public:
    static constexpr uint32_t kMostTexts = 1u << 18;
    static constexpr size_t kLongestText = 256;

    /// The empty text.
    Name() = default;
    Name(std::string_view text);
    Name(const std::string& text) : Name(std::string_view(text)) {}
    Name(const char* text) : Name(std::string_view(text)) {}

    /// The name of a text that the process has met already; without learning it.
    static std::optional<Name> Find(std::string_view text);

    const std::string& Text() const;
    operator const std::string&() const { return Text(); }
    operator std::string_view() const { return Text(); }

    /// Equal for equal texts; 0 is the empty text.
    uint32_t Number() const { return m_Number; }

    bool empty() const { return m_Number == 0; }
    size_t size() const { return Text().size(); }
    const char* c_str() const { return Text().c_str(); }
    size_t find(char c, size_t from = 0) const { return Text().find(c, from); }
    static constexpr size_t npos = std::string::npos;

    friend bool operator==(Name a, Name b) { return a.m_Number == b.m_Number; }
    friend bool operator==(Name a, std::string_view b) { return a.Text() == b; }
    friend bool operator==(Name a, const std::string& b) { return a.Text() == b; }
    friend bool operator==(Name a, const char* b) { return a.Text() == b; }
    friend std::strong_ordering operator<=>(Name a, Name b) {
        return a == b ? std::strong_ordering::equal : a.Text() <=> b.Text();
    }
    friend std::strong_ordering operator<=>(Name a, std::string_view b) { return a.Text() <=> b; }
    friend std::strong_ordering operator<=>(Name a, const std::string& b) { return a.Text() <=> b; }
    friend std::strong_ordering operator<=>(Name a, const char* b) {
        return a.Text() <=> std::string_view(b);
    }

    friend std::string operator+(Name a, std::string_view b) { return a.Text() + std::string(b); }
    friend std::string operator+(std::string_view a, Name b) { return std::string(a) + b.Text(); }
    friend std::string operator+(Name a, const std::string& b) { return a.Text() + b; }
    friend std::string operator+(const std::string& a, Name b) { return a + b.Text(); }
    friend std::string operator+(Name a, const char* b) { return a.Text() + b; }
    friend std::string operator+(const char* a, Name b) { return a + b.Text(); }
    friend std::ostream& operator<<(std::ostream& stream, Name name);

    // The JSON form is the text.
    Json::Value ToJson(const Json::Options& options) const;
    static Name FromJson(const Json::Value& value, const Json::Options& options);

private:
    explicit Name(uint32_t number, std::nullptr_t) : m_Number(number) {}

    uint32_t m_Number = 0;
};

} // namespace Corvanta

template <>
struct fmt::formatter<Corvanta::Name> : fmt::formatter<std::string_view> {
    auto format(Corvanta::Name name, format_context& context) const {
        return fmt::formatter<std::string_view>::format(std::string_view(name), context);
    }
};

template <>
struct std::hash<Corvanta::Name> {
    size_t operator()(Corvanta::Name name) const noexcept { return std::hash<std::string_view>()(name); }
};
