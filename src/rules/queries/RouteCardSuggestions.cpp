/*
 * Proposes cards from a player's hand to pay for a route, given a chosen colour, or by trying the
 * colours in turn. The result is the return value, and `cards` is replaced in any case. Choosing
 * locomotives for a grey track leads to the variant that spends as many of them as it can, while
 * the search over colours prefers the fewest.
 */
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::RouteStateUtilities {

using namespace TrainCardUtilities;
using enum TrainColourType;

bool GetBestCardsForRouteClaim(const GameState& state, const Route& route, TrainColourType selectedCard,
                               PlayerIdType seat, CardList& cards) {
    const PlayerGameState& player = state.Player(seat);
    const RouteRawData& row = state.RouteRow(route.RouteId);
    if (row.IsCardCombiningAllowed()) {
        // Here `cards` takes whatever the check proposes, even when the claim fails.
        auto result = IsValidCardsForSubstitutionRoute(route, row, player.TrainCards, selectedCard, true);
        cards = std::move(result.BestCardsForClaim);
        return result.ClaimResult == RouteClaimFailureType::Success;
    }

    cards.clear();
    const TrainColourType trackColour = row.GetTrackColour(route.Track);
    // A grey track accepts any chosen colour, others only their own.
    if (selectedCard != Rainbow)
        return (trackColour == Grey || selectedCard == trackColour) &&
               player.GetCardsForRouteColour(selectedCard, row, cards);
    if (!row.IsRainbowAllowedForClaim())
        return false;
    if (trackColour == Grey)
        return GetBestCardsForRainbowRouteClaimUsingRainbows(state, route, seat, cards);
    return player.GetCardsForRouteColourUsingRainbow(trackColour, row, cards);
}

bool GetBestCardsForRainbowRouteClaim(const GameState& state, const Route& route, PlayerIdType seat,
                                      CardList& cards) {
    const CardList& hand = state.Player(seat).TrainCards;
    const RouteRawData& row = state.RouteRow(route.RouteId);
    TrainColourType best = Uninitialised;
    int fewestLocos = std::numeric_limits<int>::max();
    for (const TrainColourType colour : kCardColours) {
        CardList proposed;
        // The strict comparison leaves a tie with the colour that comes first in `kCardColours`.
        if (GetTrainCardCountByColour(hand, colour, true) >= row.TrackLength &&
            GetBestCardsForRouteClaim(state, route, colour, seat, proposed) &&
            GetRainbowCount(proposed) < fewestLocos) {
            best = colour;
            fewestLocos = GetRainbowCount(proposed);
        }
    }

    cards.clear();
    if (best == Uninitialised)
        return false;
    // Only the colour and the locomotive count survive from the proposal. For length 4 with one
    // locomotive and three cards of the colour in hand, this gives three and one.
    const int locos = std::max(row.LocoCount, fewestLocos);
    FillCardList(cards, best, std::min(row.TrackLength - locos, GetSetCount(hand, best)), locos);
    return true;
}

bool GetBestCardsForRainbowRouteClaimUsingRainbows(const GameState& state, const Route& route,
                                                   PlayerIdType seat, CardList& cards) {
    const CardList& hand = state.Player(seat).TrainCards;
    const RouteRawData& row = state.RouteRow(route.RouteId);
    const int locos = std::min(row.TrackLength, GetRainbowCount(hand));
    const int missing = row.TrackLength - locos;
    // With length 5 and two locomotives, the first colour held three times is taken. If nothing is
    // missing, the first colour passes with no cards of it used.
    const auto* colour =
        FindIf(kCardColours, [&](TrainColourType card) { return GetSetCount(hand, card) >= missing; });

    // `locos` is already the most that the hand can give, so a ferry asking for more cannot be
    // paid.
    const bool canPay = colour && (row.TrackType != SpecialTrackType::Ferry || locos >= row.LocoCount);
    cards.clear();
    if (canPay)
        FillCardList(cards, *colour, missing, locos);
    return canPay;
}

} // namespace Corvanta::RouteStateUtilities
