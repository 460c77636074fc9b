#pragma once

#include "core/data/JsonFwd.h"

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace Corvanta {

/// Two to four numbers, as in "1.6.0". A missing one counts lower than any, so 1.6 comes before 1.6.0.
struct Version {
    std::vector<int> Parts;

    static std::optional<Version> TryParse(std::string_view text);
    static Version FromJson(const Json::Value& value, const Json::Options& options);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

} // namespace Corvanta
