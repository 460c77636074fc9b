#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::RouteStateUtilities {

using namespace TrainCardUtilities;
using enum TrainColourType;
using enum RouteClaimFailureType;

namespace {

bool OwnsOneOfPair(const PlayerGameState& player, const RouteRawData& row) {
    if (!row.HasSecondTrack())
        return false;
    const std::string twinId = row.IsPairedRoute() ? row.GetPairedRouteId() : row.RouteId;
    return std::ranges::any_of(player.ClaimedRoutes, [&](const Route& owned) {
        return owned.RouteId == row.RouteId || owned.RouteId == twinId;
    });
}

bool HasEnoughCards(const CardList& hand, const RouteRawData& row, TrainColourType trackColour,
                    TrainColourType selectedCard) {
    const auto countOf = [&](TrainColourType colour) {
        return GetTrainCardCountByColour(hand, colour, row.IsRainbowAllowedForClaim());
    };
    if (trackColour != Grey && row.TrackType != SpecialTrackType::Ferry)
        return countOf(trackColour) >= row.TrackLength;
    if (selectedCard != Uninitialised && selectedCard != Rainbow)
        return countOf(selectedCard) >= row.TrackLength;
    // A coloured ferry is judged by its locomotives alone. Passes are checked with this at every replay.
    if (trackColour != Grey)
        return true;

    const TrainColourType best = GetLargestTrainCardSet(hand, true);
    return countOf(best) - (best == Rainbow ? row.LocoCount : 0) >= row.TrackLength - row.LocoCount;
}

RouteClaimFailureType JudgeHand(const CardList& hand, const RouteRawData& row, TrainColourType trackColour,
                                TrainColourType selectedCard) {
    const bool isColourSelected = selectedCard != Uninitialised && selectedCard != Rainbow;
    if (selectedCard == Rainbow && !row.IsRainbowAllowedForClaim())
        return RainbowNotAllowed;
    if (isColourSelected && trackColour != Grey && selectedCard != trackColour)
        return WrongColour;
    if (!HasEnoughCards(hand, row, trackColour, selectedCard))
        return InsufficientTrainCards;
    if (row.TrackType != SpecialTrackType::Ferry)
        return Success;

    const bool takesLocosOnly = row.LocoCount == row.TrackLength;
    return GetRainbowCount(hand) < row.LocoCount || (isColourSelected && takesLocosOnly)
               ? InsufficientLocosForFerry
               : Success;
}

} // namespace

bool HasEnoughTokensForMountainRoute(const PlayerGameState& player, const Route& route,
                                     const RouteRawData& row) {
    return player.RemainingCarriageTokens >= row.TrackLength + row.GetDiscardCount(route.Track);
}

RouteClaimFailureType GetRouteClaimFailureReason(const GameState& state, const Route& route,
                                                 PlayerIdType seat, TrainColourType selectedCard) {
    if (!IsRouteClaimable(state, route))
        return AlreadyClaimed;

    const PlayerGameState& player = state.Player(seat);
    const RouteRawData& row = state.RouteRow(route.RouteId);
    const bool isMountain = row.TrackType == SpecialTrackType::MountainRoute;
    if (player.RemainingCarriageTokens < row.TrackLength ||
        (isMountain && !HasEnoughTokensForMountainRoute(player, route, row)))
        return InsufficientTokens;
    if (OwnsOneOfPair(player, row))
        return AlreadyOwnOneOfPair;
    if (player.TrainCards.empty())
        return InsufficientTrainCards;
    if (row.IsCardCombiningAllowed())
        return IsValidCardsForSubstitutionRoute(route, row, player.TrainCards, selectedCard, false)
            .ClaimResult;
    return JudgeHand(player.TrainCards, row, row.GetTrackColour(route.Track), selectedCard);
}

bool IsRouteClaimableByPlayer(const GameState& state, const Route& route, PlayerIdType seat) {
    return GetRouteClaimFailureReason(state, route, seat, Uninitialised) == Success;
}

} // namespace Corvanta::RouteStateUtilities
