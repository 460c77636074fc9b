/*
 * Claims a track for the current player, paid for with cards from the hand. `Validate` checks the
 * player, route, track, cards and souvenir in turn, and `Execute` then writes the claim into the
 * shared state. An ordinary route is taken at once and the turn ends. A tunnel only has its cards
 * turned up, and the route and cards left in the state are what `ClaimTunnelRouteCommand` later
 * works from.
 */
#include "rules/commands/moves/ClaimRouteCommand.h"

#include "rules/commands/Checks.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta {
namespace {

constexpr int kTunnelCardCount = 3;

// Turns up to three cards for the tunnel and opens it for an answer. The turn is not ended here,
// because the same player must still pay or give up.
void AttemptClaimTunnelRoute(GameState& state) {
    state.TunnelDrawCards.clear();
    state.TunnelDrawCardsFromDeckCount = 0;
    // Cleared so that the loop can tell whether a replenish raised it during this draw.
    state.IsReplenishNeeded = false;
    for (int i = 0; i < kTunnelCardCount; ++i) {
        // Once the flag is up, no further replenish is tried. While it is down, each pass tries
        // again, even after a pass that found the deck empty.
        if (!state.IsReplenishNeeded)
            GameStateUtilities::ReplenishTrainCards(state);
        // With no card left the pass adds nothing, so fewer than three cards can end up in
        // `TunnelDrawCards`.
        if (state.TrainCardDeck.IsEmpty())
            continue;
        state.TunnelDrawCards.push_back(state.TrainCardDeck.DrawCard());
        // Counts only the cards drawn before the flag went up. If it goes up just before the third
        // draw, three cards are turned up but the count is 2.
        if (!state.IsReplenishNeeded)
            ++state.TunnelDrawCardsFromDeckCount;
    }
    state.IsTunnelOpen = true;
    state.SetViewStates(GameViewStateType::ClaimTunnelRoute);
}

} // namespace

std::string ClaimRouteCommand::ToString() const {
    // An empty route stands in for a missing one, so a command that `Validate` would refuse can
    // still be printed.
    const Route route = m_Route.value_or(Route());
    return fmt::format("{0}{1} {2} {3} {4}", GameCommand::ToString(), m_ClaimingPlayerId, route.RouteId,
                       route.Track, Strings::Join(m_CardsUsed.value_or(CardsPaid()), ","));
}

bool ClaimRouteCommand::Validate(GameState& state) const {
    if (!Checks::RequireCurrentPlayer(state, m_ClaimingPlayerId,
                                      "{0} is attempting to claim route when it is {1}'s turn"))
        return false;
    if (!m_Route)
        return Checks::Refuse(state, "Error: m_Route is null");
    if (m_Route->RouteId.empty())
        return Checks::Refuse(state, "Error: m_Route.RouteId is null");
    if (!RouteStateUtilities::IsValidRouteId(state, m_Route->RouteId))
        return Checks::Refuse(state, "Invalid route id: " + m_Route->RouteId);
    // The order matters: `ValidateTrack` is what makes sure that `m_CardsUsed` is present before
    // it is dereferenced here.
    return ValidateTrack(state) && Checks::RequireOpenTurn(state) &&
           Checks::RequireCardsInHand(state, m_ClaimingPlayerId, *m_CardsUsed) && ValidateSouvenir(state);
}

// Needs a route with a known id, which `Validate` has checked, since the row is looked up first.
bool ClaimRouteCommand::ValidateTrack(GameState& state) const {
    const auto& [id, track] = *m_Route;
    const RouteRawData& row = state.RouteRow(id);
    const TrainColourType colour = row.GetTrackColour(track);
    const int carriages = state.Player(m_ClaimingPlayerId).RemainingCarriageTokens;

    if (!RouteStateUtilities::IsValidRoute(state, *m_Route))
        return Checks::Refuse(state, fmt::format("Invalid route: {0} {1}", id, colour));
    // A player with exactly enough carriages passes: 4 left for a track of length 4 is accepted, 3
    // is refused.
    if (carriages < row.TrackLength)
        return Checks::Refuse(
            state,
            fmt::format(
                "{0} is attempting to claim route {1} {2} {3} with insufficient RemainingCarriageTokens: {4}",
                m_ClaimingPlayerId, id, track, colour, carriages));
    if (!RouteStateUtilities::IsRouteClaimable(state, *m_Route))
        return Checks::Refuse(state, fmt::format("{0} is attempting to claim an unclaimable route: {1} {2}",
                                                 m_ClaimingPlayerId, id, colour));
    if (!m_CardsUsed || !RouteStateUtilities::IsValidCardsForRoute(state, *m_Route, *m_CardsUsed))
        return Checks::Refuse(state,
                              fmt::format("{0} is attempting to claim route {1} {2} with invalid cards: {3}",
                                          m_ClaimingPlayerId, id, colour,
                                          m_CardsUsed ? Strings::Join(*m_CardsUsed, ",") : "null"));
    // The screens and the computer players never offer it; a device that sent it would hold both tracks.
    if (RouteStateUtilities::OwnsOtherTrackOfPair(state, *m_Route, m_ClaimingPlayerId))
        return Checks::Refuse(state,
                              fmt::format("{0} already owns the other track of {1}", m_ClaimingPlayerId, id));
    return true;
}

// A city without a pile has nothing to take, and a pile of a kind the player holds would lose a souvenir
// and give nothing.
bool ClaimRouteCommand::ValidateSouvenir(GameState& state) const {
    // Choosing no city is allowed, and a city named while the souvenir rule is off is ignored.
    if (!m_ChosenNode || !state.IsRuleEnabled(ExtraGameRuleType::Souvenirs))
        return true;
    return state.CanClaimSouvenirFromPile(state.Player(m_ClaimingPlayerId), *m_ChosenNode) ||
           Checks::Refuse(
               state, fmt::format("{0} cannot take a souvenir from {1}", m_ClaimingPlayerId, *m_ChosenNode));
}

void ClaimRouteCommand::Execute(GameState& state, DateTime eventTime) const {
    if (!Validate(state))
        return;

    state.ActingPlayerId = m_ClaimingPlayerId;
    // Route and cards are kept in the state for both outcomes: the history call takes no
    // arguments, and a tunnel's second command reads them back.
    state.ClaimedRoute = m_Route;
    state.PlayedClaimCards.assign(m_CardsUsed->begin(), m_CardsUsed->end());
    state.SelectedCard = m_SelectedCard;
    state.UpdateReserveTimerForCurrentPlayer(eventTime, GameViewStateType::MakeMove);

    // The souvenir stays taken even if a tunnel is then given up.
    if (state.IsRuleEnabled(ExtraGameRuleType::Souvenirs)) {
        // Written even when no city was chosen, so that an earlier player's choice does not
        // linger.
        state.ClaimedSouvenirNode = m_ChosenNode;
        if (m_ChosenNode)
            state.ClaimSouvenirFromPile(m_ClaimingPlayerId, *m_ChosenNode);
    }

    // The tunnel branch leaves the paid cards in the hand, and the second command checks them
    // there again together with the tax.
    if (state.RouteRow(m_Route->RouteId).TrackType == SpecialTrackType::Tunnel) {
        AttemptClaimTunnelRoute(state);
    } else {
        state.ClaimRoute(m_ClaimingPlayerId, *m_Route, *m_CardsUsed);
        state.AddClaimRouteGameHistory();
        state.SetViewStates(GameViewStateType::ShowClaimRoute, GameViewStateType::TurnIntro);
        // Ends the turn only on this branch. A tunnel's turn is ended by
        // `ClaimTunnelRouteCommand`.
        state.EndTurn(m_ForcedMove);
    }
    GameStateUtilities::ReplenishTrainCards(state);
}

} // namespace Corvanta
