/*
 * Answers questions about one seat's hand and tickets, and works out which cards could pay for a
 * route. The payment methods share `TakeUntil`, which copies cards from the hand into the caller's
 * list; the hand itself stays as it was, so spending the cards is up to the caller. Here only
 * `Reset` and `SubtractReserveTime` change the state.
 */
#include "rules/state/PlayerGameState.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "rules/content/DataProvider.h"
#include "rules/queries/TrainCardUtilities.h"

namespace Corvanta {
namespace {

// Measures the whole of `cards` against `size`, so a second call with another colour tops up what
// the first one found: with `size` 4 and 2 cards already there, at most 2 more are added.
void TakeUntil(int size, TrainColourType colour, const CardList& hand, CardList& cards) {
    for (const TrainColourType card : hand)
        if (card == colour && Count(cards) < size)
            cards.push_back(card);
}

} // namespace

void PlayerGameState::Reset() {
    for (auto* ids : {&DestinationCardIds, &DrawnDestinationCardIds, &ChosenDestinationCardIds,
                      &DiscardedDestinationCardIds, &CompletedDestinationCardIds})
        ids->clear();
    ClaimedStations.clear();
    TrainCards.clear();
    ClaimedRoutes.clear();
    // Carriages go to zero, not to a starting supply, so a supply has to be set after this call.
    RemainingCarriageTokens = 0;
    Score = 0;
    Souvenirs = SouvenirType::None;
}

IdList PlayerGameState::GetIncompleteDestinationCardIds() const {
    IdList incomplete;
    std::ranges::copy_if(DestinationCardIds, std::back_inserter(incomplete),
                         [&](Name id) { return !Contains(CompletedDestinationCardIds, id); });
    return incomplete;
}

int PlayerGameState::GetMandalaCount() const {
    return Count(DestinationsWithMandala);
}

OrderedMap<TrainColourType, int> PlayerGameState::GetTrainCardCounts() const {
    OrderedMap<TrainColourType, int> counts{
        {TrainColourType::Rainbow, TrainCardUtilities::GetRainbowCount(TrainCards)}};
    // Passing false keeps the locomotives out of the colour counts, as they have an entry of their
    // own.
    for (const TrainColourType colour : kCardColours)
        counts.Add(colour, GetTrainCardCountByColour(colour, false));
    return counts;
}

int PlayerGameState::GetTrainCardCountByColour(TrainColourType colour, bool isRainbowAllowed) const {
    return TrainCardUtilities::GetTrainCardCountByColour(TrainCards, colour, isRainbowAllowed);
}

TrainColourType PlayerGameState::GetLargestTrainCardSet(bool isRainbowAllowed) const {
    return TrainCardUtilities::GetLargestTrainCardSet(TrainCards, isRainbowAllowed);
}

bool PlayerGameState::GetCardsForRouteColour(TrainColourType colour, const RouteRawData& route,
                                             CardList& cards) const {
    // On a ferry the colour may fill only the spaces that need no locomotive. For length 4 with 2
    // locomotives, a hand of 3 red and 2 `Rainbow` gives 2 of each; with one `Rainbow` the list
    // stops at 3 and the result is false.
    const int ferryLocos = route.TrackType == SpecialTrackType::Ferry ? route.LocoCount : 0;
    cards.clear();
    TakeUntil(route.TrackLength - ferryLocos, colour, TrainCards, cards);
    if (route.IsRainbowAllowedForClaim())
        TakeUntil(route.TrackLength, TrainColourType::Rainbow, TrainCards, cards);
    return Count(cards) == route.TrackLength;
}

bool PlayerGameState::GetCardsForRouteColourUsingRainbow(TrainColourType colour, const RouteRawData& route,
                                                         CardList& cards) const {
    cards.clear();
    TakeUntil(route.TrackLength, TrainColourType::Rainbow, TrainCards, cards);
    // The list holds only locomotives at this point, so its length tells whether the ferry's
    // demand is met. If it is not, the colour is left out: a ferry of length 4 needing 2 fails
    // with 1 `Rainbow` and 3 red, though another route of that length would take all four.
    if (route.TrackType != SpecialTrackType::Ferry || Count(cards) >= route.LocoCount)
        TakeUntil(route.TrackLength, colour, TrainCards, cards);
    return Count(cards) == route.TrackLength;
}

void PlayerGameState::SubtractReserveTime(int seconds) {
    // A negative amount would add time, so it is logged and the reserve is left alone. Taking 8
    // seconds from 5 leaves 0.
    if (seconds < 0)
        Log::Error("ERROR - SubtractReserveTime called with negative value");
    else
        ReserveTime = std::max(0, ReserveTime - seconds);
}

std::string PlayerGameState::ToString(const DataProvider& data) const {
    const auto tickets = [&](const std::vector<std::string>& ids) {
        return Strings::Join(Transform(ids,
                                       [&](const std::string& id) {
                                           const auto* row =
                                               data.m_DestinationCardData->GetDestinationCardRawData(id);
                                           // A ticket without a row in the data is printed as its
                                           // bare id.
                                           return row ? row->ToString() : id;
                                       }),
                             ",");
    };
    return fmt::format("PlayerGameState {{ DestinationCardIds: [{0}], DrawnDestinationCardIds: [{1}], "
                       "ChosenDestinationCardIds: [{2}], DiscardedDestinationCardIds: [{3}], "
                       "CompletedDestinationCardIds: [{4}], TrainCards: [{5}], ClaimedRoutes: [{6}], "
                       "ClaimedStations: [{7}], Score: {8}, RemainingCarriageTokens: {9} }}}}",
                       tickets(DestinationCardIds), tickets(DrawnDestinationCardIds),
                       tickets(ChosenDestinationCardIds), tickets(DiscardedDestinationCardIds),
                       tickets(CompletedDestinationCardIds), Strings::Join(TrainCards, ","),
                       Strings::Join(ClaimedRoutes, ","), Strings::Join(ClaimedStations, ","), Score,
                       RemainingCarriageTokens);
}

} // namespace Corvanta
