#include "core/data/Colour.h"

#include "core/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Corvanta {

std::optional<Colour> Colour::TryParse(std::string_view text) {
    text.remove_prefix(text.starts_with('#') ? 1 : 0);
    const std::string digits = std::string(text) + (text.size() == 6 ? "FF" : "");
    const char* end = digits.data() + digits.size();
    uint32_t value = 0;
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end)
        return std::nullopt;
    const auto channel = [&](int shift) { return float(value >> shift & 0xFF) / 255; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

std::string Colour::ToString() const {
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{0:02X}{1:02X}{2:02X}{3:02X}", byte(R), byte(G), byte(B), byte(A));
}

Json::Value Colour::ToJson(const Json::Options&) const {
    return Json::Value(ToString());
}

Colour Colour::FromJson(const Json::Value& value, const Json::Options&) {
    if (const auto colour = value.is_string() ? TryParse(value.get_string()) : std::nullopt)
        return *colour;
    Json::Detail::FailExpecting("a colour such as \"#RRGGBB\"", value);
}

} // namespace Corvanta
