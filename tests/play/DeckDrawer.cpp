/*
 * Picks a claim for an automated player by searching the rules' claimable routes, then translates
 * the winner into the target names that the player's screen uses.
 */
#include "play/DeckDrawer.h"

#include "board/BoardView.h"
#include "board/RouteView.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/GameState.h"

#include <set>

namespace Corvanta {

std::optional<DeckDrawer::Claim> DeckDrawer::LongestClaim(const GameState& state, BoardView& board,
                                                          bool isEager) {
    // Controls that are not there yet, as the turn opens, are no reason to claim.
    const bool canDraw = GameStateUtilities::IsFaceDownDrawAllowed(state) ||
                         GameStateUtilities::IsFaceUpDrawAllowed(state) ||
                         !state.DestinationCardDeck.IsEmpty();
    // A card already drawn this turn rules out a claim even for an eager player, whereas cards
    // left to draw hold back only the others.
    if ((canDraw && !isEager) || state.NumCardsDrawnThisTurn > 0)
        return std::nullopt;
    const PlayerIdType seat = state.CurrentPlayer();
    const CardList& hand = state.Player(seat).TrainCards;
    std::optional<std::pair<TrainColourType, Route>> best;
    // The set tries each colour once, however many such cards the hand holds. The strict
    // comparison keeps the first of equals: lengths 3, 5, 5 yield the first 5.
    for (const TrainColourType colour : std::set(hand.begin(), hand.end()))
        for (const Route& route :
             RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(state, seat, colour))
            if (!best ||
                state.RouteRow(route.RouteId).TrackLength > state.RouteRow(best->second.RouteId).TrackLength)
                best = {colour, route};
    if (!best)
        return std::nullopt;
    return DeckDrawer::Claim{fmt::format("Hand{0}/CardButton", ToString(best->first)),
                             board.GetRouteView(best->second)->Object().Name()};
}

} // namespace Corvanta
