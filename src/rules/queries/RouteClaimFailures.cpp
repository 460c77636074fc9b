/*
 * Decides whether a seat may claim a track and, if not, which reason to report. Both claim entry
 * points lead to one chain of checks that stops at the first failure: owners and the double-route
 * rule, carriages, the pair, then the hand. Card-combining tracks pass the last step to
 * IsValidCardsForSubstitutionRoute, the rest to JudgeHand. The count of missing cards takes its
 * own path and does not use those verdicts.
 */
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::RouteStateUtilities {

using namespace TrainCardUtilities;
using enum TrainColourType;
using enum RouteClaimFailureType;

namespace {

// A row with a second track may also have a twin row, so both tracks of each are compared with the
// seat. A row without a second track is never checked for a twin.
bool OwnsOneOfPair(const GameState& state, PlayerIdType seat, size_t rowIndex, const RouteRawData& row) {
    if (!row.HasSecondTrack())
        return false;
    const auto ownsRow = [&](size_t index) {
        return state.GetTrackOwner(index, RouteTrackType::Track1) == seat ||
               state.GetTrackOwner(index, RouteTrackType::Track2) == seat;
    };
    const auto twin = state.Routes().GetTwinRowIndex(rowIndex);
    return ownsRow(rowIndex) || (twin && ownsRow(*twin));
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

    // Locomotives raise each held colour by the same number, so best is Rainbow only when the hand
    // holds nothing else. The required locomotives then come off both sides: 4 of them on a ferry
    // of 4 that requires 2 give 2 >= 2.
    const TrainColourType best = GetLargestTrainCardSet(hand, true);
    return countOf(best) - (best == Rainbow ? row.LocoCount : 0) >= row.TrackLength - row.LocoCount;
}

// The order sets which reason is reported: a refused pick comes before a shortage, so blue picked
// for a red track gives WrongColour even if the hand is also too small.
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

    // A ferry whose spaces all need locomotives has no room for a colour. With length 2 and 2
    // required, picking red fails even if the hand holds both locomotives.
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

namespace {

RouteClaimFailureType FailureReason(const GameState& state, const Route& route, size_t rowIndex,
                                    PlayerIdType seat, TrainColourType selectedCard) {
    if (!IsTrackClaimable(state, rowIndex, route.Track))
        return AlreadyClaimed;

    const PlayerGameState& player = state.Player(seat);
    const RouteRawData& row = state.Routes().GetRouteRawData(rowIndex);
    const bool isMountain = row.TrackType == SpecialTrackType::MountainRoute;
    if (player.RemainingCarriageTokens < row.TrackLength ||
        (isMountain && !HasEnoughTokensForMountainRoute(player, route, row)))
        return InsufficientTokens;
    // IsTrackClaimable has already shown the requested track to be free, so a match here is on
    // another track of the pair.
    if (OwnsOneOfPair(state, seat, rowIndex, row))
        return AlreadyOwnOneOfPair;
    if (player.TrainCards.empty())
        return InsufficientTrainCards;
    // Other cards can stand in on these tracks, so the colour counts of JudgeHand would refuse
    // hands that can pay. Passing false asks for the verdict without a card list.
    if (row.IsCardCombiningAllowed())
        return IsValidCardsForSubstitutionRoute(route, row, player.TrainCards, selectedCard, false)
            .ClaimResult;
    return JudgeHand(player.TrainCards, row, row.GetTrackColour(route.Track), selectedCard);
}

} // namespace

RouteClaimFailureType GetRouteClaimFailureReason(const GameState& state, const Route& route,
                                                 PlayerIdType seat, TrainColourType selectedCard) {
    return FailureReason(state, route, state.Routes().GetRouteIndex(route.RouteId), seat, selectedCard);
}

RouteClaimFailureType GetTrackClaimFailureReason(const GameState& state, const RouteData::Track& track,
                                                 PlayerIdType seat, TrainColourType selectedCard) {
    return FailureReason(state, track.Key, track.RowIndex, seat, selectedCard);
}

namespace {

// RoutePayments.cpp declares the same two values for its checks; change them together, or the
// missing count and the payment check will disagree.
constexpr int kCardsForAColour = 4;
constexpr int kCardsForAFerrySpace = 3;

/// The colour that pays a track's coloured spaces: the track's own, else the one chosen, else the largest.
TrainColourType ClaimColour(TrainColourType trackColour, const CardList& hand, TrainColourType selectedCard) {
    if (trackColour != Grey)
        return trackColour;
    if (IsColourCard(selectedCard))
        return selectedCard;
    return GetLargestNonRainbowSet(hand);
}

/// The spaces that the hand can pay for, each kind of card counted only where the track takes it.
int CoveredSpaces(const RouteRawData& row, TrainColourType colour, const CardList& hand) {
    const int length = row.TrackLength;
    const int ofColour = IsColourCard(colour) ? GetSetCount(hand, colour) : 0;
    const int locos = GetRainbowCount(hand);
    switch (row.TrackType) {
    case SpecialTrackType::Normal_NoLoco: return ofColour;
    // Whole division drops an incomplete trade: 2 of the colour and 9 others, with no locomotives,
    // cover 2 + 9 / 4 = 4 spaces.
    case SpecialTrackType::Sub4ForColour:
        return ofColour + (Count(hand) - locos - ofColour) / kCardsForAColour;
    // Colour cards beyond the coloured spaces become trade cards. Length 5 with 2 locomotives
    // required, and a hand of 4 red, 1 locomotive and 2 blue, gives 3 + 1 + 3 / 3 = 5.
    case SpecialTrackType::FerrySub3ForLoco: {
        const int colourCards = std::min(ofColour, length - row.LocoCount);
        return colourCards + locos + (Count(hand) - locos - colourCards) / kCardsForAFerrySpace;
    }
    case SpecialTrackType::Ferry: return std::min(ofColour, length - row.LocoCount) + locos;
    default: return ofColour + locos;
    }
}

} // namespace

int GetMissingCardCount(const RouteRawData& row, TrainColourType trackColour, const CardList& hand,
                        TrainColourType selectedCard) {
    const TrainColourType colour = ClaimColour(trackColour, hand, selectedCard);
    // The floor of one holds even when the hand covers the track, so this number cannot tell
    // whether a claim is possible.
    return std::max(1, row.TrackLength - CoveredSpaces(row, colour, hand));
}

bool IsRouteClaimableByPlayer(const GameState& state, const Route& route, PlayerIdType seat) {
    return GetRouteClaimFailureReason(state, route, seat, Uninitialised) == Success;
}

// The route's Track is not read, so a seat that owns the very track named also gets true.
bool OwnsOtherTrackOfPair(const GameState& state, const Route& route, PlayerIdType seat) {
    const size_t rowIndex = state.Routes().GetRouteIndex(route.RouteId);
    return OwnsOneOfPair(state, seat, rowIndex, state.Routes().GetRouteRawData(rowIndex));
}

} // namespace Corvanta::RouteStateUtilities
