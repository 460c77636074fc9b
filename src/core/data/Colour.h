#pragma once

#include "core/data/JsonFwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvanta {

/// Each channel runs from 0 to 1.
struct Colour {
    float R = 1, G = 1, B = 1, A = 1;

    /// "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Colour> TryParse(std::string_view text);
    std::string ToString() const;

    // In JSON it is that text too.
    Json::Value ToJson(const Json::Options& options) const;
    static Colour FromJson(const Json::Value& value, const Json::Options& options);

    Colour WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    bool operator==(const Colour&) const = default;
};

} // namespace Corvanta
