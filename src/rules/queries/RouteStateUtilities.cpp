/*
 * Answers who owns a track and which tracks can be claimed, reading the game state without
 * changing it. Ownership questions go to the state's track owners, where Uninitialised means that
 * nobody holds the track. The claimable lists walk the route table in order and ask
 * GetTrackClaimFailureReason about each track, so they follow the same rules as a single claim.
 * IsAnyRoutePayable goes further and tries actual payments.
 */
#include "rules/queries/RouteStateUtilities.h"

#include "rules/graph/BoardRoute.h"
#include "rules/state/GameState.h"

namespace Corvanta::RouteStateUtilities {

bool IsValidRouteId(const GameState& state, std::string_view routeId) {
    return state.Routes().IsRouteIdValid(routeId);
}

bool IsValidRoute(const GameState& state, const Route& route) {
    // The id is tested first because the Track2 case reads the route's row.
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
    // A free track's owner is Uninitialised, so without the first test that seat would seem to own
    // every free track.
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
    // The id needs at least two names joined by an underscore, as in CityA_CityB; later parts are
    // ignored.
    const auto nodes = Strings::Split(edgeId, "_");
    return state.Routes().GetRouteRawData(nodes.at(0), nodes.at(1));
}

bool IsRouteClaimable(const GameState& state, const Route& route) {
    // A route of no row is nobody's, and claimable unless the double-route rule asks for its row.
    if (!state.IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes) &&
        !state.Routes().IsRouteIdValid(route.RouteId))
        return true;
    return IsTrackClaimable(state, state.Routes().GetRouteIndex(route.RouteId), route.Track);
}

bool IsTrackClaimable(const GameState& state, size_t rowIndex, RouteTrackType track) {
    if (state.GetTrackOwner(rowIndex, track) != PlayerIdType::Uninitialised)
        return false;
    // Under NoDoubleRoutes a claim on either track closes the other for everyone, its owner
    // included. Only this row is read, not a twin row.
    if (!state.IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes) ||
        !state.Routes().GetRouteRawData(rowIndex).HasSecondTrack())
        return true;
    const auto otherTrack = track == RouteTrackType::Track1 ? RouteTrackType::Track2 : RouteTrackType::Track1;
    return state.GetTrackOwner(rowIndex, otherTrack) == PlayerIdType::Uninitialised;
}

std::vector<Route> GetAllRoutes(const GameState& state) {
    return Transform(state.Routes().GetAllTracks(), &RouteData::Track::Key);
}

// The seat is ignored, and so is the double-route rule: a free track beside a claimed one is
// listed even when NoDoubleRoutes closes it.
std::vector<Route> GetAllUnclaimedRoutes(const GameState& state, PlayerIdType) {
    return Filter(GetAllRoutes(state), [&](const Route& route) { return !IsRouteClaimed(state, route); });
}

namespace {

bool IsTrackClaimableByPlayer(const GameState& state, const RouteData::Track& track, PlayerIdType seat) {
    return GetTrackClaimFailureReason(state, track, seat, TrainColourType::Uninitialised) ==
           RouteClaimFailureType::Success;
}

} // namespace

std::vector<Route> GetAllClaimableRoutes(const GameState& state, PlayerIdType seat) {
    std::vector<Route> routes;
    for (const RouteData::Track& track : state.Routes().GetAllTracks())
        if (IsTrackClaimableByPlayer(state, track, seat))
            routes.push_back(track.Key);
    return routes;
}

// The pointers refer to the route table's own entries and must not outlive them.
void GetAllClaimableTracks(const GameState& state, PlayerIdType seat,
                           std::vector<const RouteData::Track*>& tracks) {
    tracks.clear();
    for (const RouteData::Track& track : state.Routes().GetAllTracks())
        if (IsTrackClaimableByPlayer(state, track, seat))
            tracks.push_back(&track);
}

bool IsAnyRoutePayable(const GameState& state, PlayerIdType seat) {
    const CardList& hand = state.Player(seat).TrainCards;
    CardList cards;
    // A colour is tried only if the hand holds it. The card list is shared by all tries and may
    // hold part of a payment after a failed one, so it is checked only when a proposal succeeds.
    const auto pays = [&](const Route& route, TrainColourType colour) {
        return std::ranges::find(hand, colour) != hand.end() &&
               GetBestCardsForRouteClaim(state, route, colour, seat, cards) &&
               IsValidCardsForRoute(state, route, cards);
    };
    return std::ranges::any_of(state.Routes().GetAllTracks(), [&](const RouteData::Track& track) {
        return IsTrackClaimableByPlayer(state, track, seat) &&
               (pays(track.Key, TrainColourType::Rainbow) ||
                std::ranges::any_of(kCardColours,
                                    [&](TrainColourType colour) { return pays(track.Key, colour); }));
    });
}

std::vector<Route> GetAllClaimableRoutesForPlayerAndCard(const GameState& state, PlayerIdType seat,
                                                         TrainColourType card) {
    // A track must pass twice, first with no card picked and then with this one. A red track
    // payable in red is dropped here when the card is blue.
    return Filter(GetAllClaimableRoutes(state, seat), [&](const Route& route) {
        return GetRouteClaimFailureReason(state, route, seat, card) == RouteClaimFailureType::Success;
    });
}

} // namespace Corvanta::RouteStateUtilities
