/*
 * Turns the name of a board collider into a route and track. The name is lowered and split by a
 * pattern, then the colour, the route id and the row's own colours are checked in turn before the
 * track is chosen. Each failure logs a warning and returns false with the route left empty.
 */
#include "core/Log.h"
#include "rules/content/DataProvider.h"
#include "rules/queries/RouteStateUtilities.h"

#include <regex>

namespace Corvanta::RouteStateUtilities {
namespace {

template <typename... Args>
bool Fail(fmt::format_string<Args...> format, Args&&... args) {
    Log::Warning("ERROR - " + fmt::format(format, std::forward<Args>(args)...));
    return false;
}

} // namespace

bool ConvertColliderIdToRoute(const DataProvider& data, std::string_view colliderId, Route& route) {
    static const std::regex kPattern(R"(track_([a-z0-9'-]+)_([a-z0-9'\|-]+)_([a-z']+)(_b)?)");
    route = {};
    if (colliderId.empty())
        return Fail("NullOrEmpty colliderId passed to ConvertColliderIdToRoute");

    // The match groups keep iterators into this string, so it must be a named variable that lives
    // as long as they are read.
    const std::string name = Strings::ToLower(colliderId);
    std::smatch groups;
    if (!std::regex_search(name, groups, kPattern))
        return Fail("colliderId does not match expected format: {0} {1}", groups.size(), colliderId);

    const std::string routeId = groups.str(1) + "_" + groups.str(2);
    const std::string colourName = Strings::ToUpper(groups.str(3).substr(0, 1)) + groups.str(3).substr(1);
    const bool hasSuffix = groups[4].matched;
    const auto colour = TryParseEnum<TrainColourType>(colourName);
    if (!colour)
        return Fail("Invalid routeColour in collider id: {0} {1}", colourName, colliderId);
    if (!data.m_RouteData->IsRouteIdValid(routeId))
        return Fail("Invalid routeId in collider id: {0} {1}", routeId, colliderId);

    const bool isGrey = colour == TrainColourType::Grey;
    if (hasSuffix && !isGrey)
        return Fail("_B colliderId found for non-Grey route: {0} {1}", *colour, colliderId);
    const RouteRawData& row = data.m_RouteData->GetRouteRawData(routeId);
    if (colour != row.TrackColour1 && colour != row.TrackColour2)
        return Fail("collider {0} colour {1} not found in {2} data", colliderId, *colour, routeId);

    // Two grey tracks look alike by colour, so the suffix alone tells them apart. A coloured track
    // is matched by its colour, and if both tracks share it the first one is taken.
    const bool isFirstTrack = isGrey ? !hasSuffix : colour == row.TrackColour1;
    route = {routeId, isFirstTrack ? RouteTrackType::Track1 : RouteTrackType::Track2};
    return true;
}

} // namespace Corvanta::RouteStateUtilities
