#pragma once

#include "core/data/Strings.h"
#include "rules/Name.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Corvanta {

/// Which of a double route's tracks is meant. A single route has only `Track1`.
BOOST_DEFINE_FIXED_ENUM_CLASS(RouteTrackType, uint8_t, Uninitialised, Track1, Track2)

/// The key of one claimable track. Its id is a `Name`, so a route is copied and compared as two numbers.
struct Route {
    static constexpr std::string_view kJsonType = "Corvanta.Route, Corvanta";

    Name RouteId;
    RouteTrackType Track = RouteTrackType::Uninitialised;

    std::string ToString() const { return fmt::format("{0}/{1}", RouteId, Track); }
    bool operator==(const Route&) const = default;
};
BOOST_DESCRIBE_STRUCT(Route, (), (RouteId, Track))

} // namespace Corvanta
