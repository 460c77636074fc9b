#include "rules/queries/RouteStateUtilities.h"

#include "rules/graph/BoardRoute.h"
#include "rules/state/GameState.h"

namespace Corvanta::RouteStateUtilities {

bool IsValidRouteId(const GameState& state, std::string_view routeId) {
    return state.Routes().IsRouteIdValid(routeId);
}

bool IsValidRoute(const GameState& state, const Route& route) {
    return IsValidRouteId(state, route.RouteId) &&
           (route.Track == RouteTrackType::Track1 ||
            (route.Track == RouteTrackType::Track2 && state.RouteRow(route.RouteId).HasSecondTrack()));
}

bool IsRouteClaimed(const GameState& state, const Route& route) {
    return GetRouteOwnerId(state, route) != PlayerIdType::Uninitialised;
}

bool IsRouteClaimed(const GameState& state, const BoardRoute& edge) {
    return IsRouteClaimed(state, ConvertBoardRouteToRoute(edge));
}

bool IsRouteClaimedByPlayer(const GameState& state, const Route& route, PlayerIdType seat) {
    return seat != PlayerIdType::Uninitialised && state.GetTrackOwner(route) == seat;
}

PlayerIdType GetRouteOwnerId(const GameState& state, const Route& route) {
    return state.GetTrackOwner(route);
}

PlayerIdType GetRouteOwnerId(const GameState& state, const BoardRoute& edge) {
    return GetRouteOwnerId(state, ConvertBoardRouteToRoute(edge));
}

int GetRouteScore(const GameState& state, std::string_view routeId) {
    return state.Rules().GetRouteScore(state.RouteRow(routeId).TrackLength);
}

Route ConvertBoardRouteToRoute(const BoardRoute& edge) {
    return {edge.Id, edge.Track};
}

const RouteRawData& ConvertEdgeToRouteRaw(const GameState& state, std::string_view edgeId) {
    const auto nodes = Strings::Split(edgeId, "_");
    return state.Routes().GetRouteRawData(nodes.at(0), nodes.at(1));
}

bool IsRouteClaimable(const GameState& state, const Route& route) {
    if (IsRouteClaimed(state, route))
        return false;
    if (!state.IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes) ||
        !state.RouteRow(route.RouteId).HasSecondTrack())
        return true;
    const auto otherTrack =
        route.Track == RouteTrackType::Track1 ? RouteTrackType::Track2 : RouteTrackType::Track1;
    return !IsRouteClaimed(state, Route{route.RouteId, otherTrack});
}

std::vector<Route> GetAllRoutes(const GameState& state) {
    std::vector<Route> routes;
    for (const auto& row : state.Routes().GetAllRouteRawData()) {
        routes.push_back({row->RouteId, RouteTrackType::Track1});
        if (row->HasSecondTrack() && !row->IsPairedRoute())
            routes.push_back({row->RouteId, RouteTrackType::Track2});
    }
    return routes;
}

std::vector<Route> GetAllUnclaimedRoutes(const GameState& state, PlayerIdType) {
    return Filter(GetAllRoutes(state), [&](const Route& route) { return !IsRouteClaimed(state, route); });
}

std::vector<Route> GetAllClaimableRoutes(const GameState& state, PlayerIdType seat) {
    return Filter(GetAllRoutes(state),
                  [&](const Route& route) { return IsRouteClaimableByPlayer(state, route, seat); });
}

std::vector<Route> GetAllClaimableRoutesForPlayerAndCard(const GameState& state, PlayerIdType seat,
                                                         TrainColourType card) {
    return Filter(GetAllClaimableRoutes(state, seat), [&](const Route& route) {
        return GetRouteClaimFailureReason(state, route, seat, card) == RouteClaimFailureType::Success;
    });
}

} // namespace Corvanta::RouteStateUtilities
