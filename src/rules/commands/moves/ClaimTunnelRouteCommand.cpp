/*
 * Settles a tunnel that `ClaimRouteCommand` has opened. The route, the cards first played and the
 * cards turned up all come from the shared state, and the message adds only the answer and the
 * extra cards. Claiming demands the exact tax, while giving up needs no cards. Both answers close
 * the tunnel, discard the turned-up cards and end the turn.
 */
#include "rules/commands/moves/ClaimTunnelRouteCommand.h"

#include "rules/commands/Checks.h"
#include "rules/queries/TrainCardUtilities.h"

namespace Corvanta {
namespace {

using namespace TrainCardUtilities;

// Derived from the cards first played, so the message has no say in which colour the tax is due
// in.
TrainColourType TaxColour(const GameState& state) {
    return GetSetColour(state.PlayedClaimCards);
}

int TaxCount(const GameState& state) {
    return GetTunnelTaxCount(TaxColour(state), state.TunnelDrawCards);
}

// Only the yes or no is used, and the list of tax cards is thrown away.
bool CanPayTax(const GameState& state, PlayerIdType seat) {
    CardList tax;
    return GetTunnelTaxCards(TaxColour(state), TaxCount(state), state.Player(seat).TrainCards,
                             state.PlayedClaimCards, tax);
}

} // namespace

std::string ClaimTunnelRouteCommand::ToString() const {
    const bool hasCards = m_ExtraCardsUsed && !m_ExtraCardsUsed->empty();
    return fmt::format("{0}{1} {2}", GameCommand::ToString(), m_ClaimingPlayerId,
                       hasCards ? Strings::Join(*m_ExtraCardsUsed, ",") : "NONE");
}

bool ClaimTunnelRouteCommand::Validate(GameState& state) const {
    if (!Checks::RequireCurrentPlayer(state, m_ClaimingPlayerId,
                                      "{0} is attempting to claim a tunnel route when it is {1}'s turn"))
        return false;
    if (!state.IsTunnelOpen)
        return Checks::Refuse(state, fmt::format("{0} has no open tunnel to finish", m_ClaimingPlayerId));
    // Giving up is accepted before the extra cards are looked at, so they may be absent.
    if (!m_IsClaiming)
        return true;
    if (!m_ExtraCardsUsed)
        return Checks::Refuse(state, fmt::format("{0} named no cards for the tunnel", m_ClaimingPlayerId));

    // A tunnel taken without its tax would be a route bought cheap, by any device that sent it so.
    const TrainColourType colour = TaxColour(state);
    const int tax = TaxCount(state);
    // The count must match exactly, so overpaying is refused too. At a tax of 0 the list must be
    // present but empty.
    if (Count(*m_ExtraCardsUsed) != tax || !std::ranges::all_of(*m_ExtraCardsUsed, [&](TrainColourType card) {
            return card == colour || card == TrainColourType::Rainbow;
        }))
        return Checks::Refuse(state, fmt::format("{0} must pay a tunnel tax of {1} {2} or locomotive cards",
                                                 m_ClaimingPlayerId, tax, colour));

    // The first cards are still in the hand, so both payments are checked as one. With 3 played
    // and a tax of 2, all 5 must be there, and no card can serve twice.
    CardList payment = state.PlayedClaimCards;
    Append(payment, *m_ExtraCardsUsed);
    return Checks::RequireCardsInHand(state, m_ClaimingPlayerId, payment);
}

void ClaimTunnelRouteCommand::Execute(GameState& state, DateTime) const {
    if (!Validate(state))
        return;

    state.ActingPlayerId = m_ClaimingPlayerId;
    // Closing the tunnel makes `Validate` refuse a second answer to it.
    state.IsTunnelOpen = false;
    state.IsClaimingTunnel = m_IsClaiming;
    // Must run before the extra cards join `PlayedClaimCards`, because the tax is worked out from
    // that list. It is also set when the player gives up.
    state.IsAbleToPayTunnelTax = CanPayTax(state, m_ClaimingPlayerId);
    if (m_IsClaiming) {
        Append(state.PlayedClaimCards, *m_ExtraCardsUsed);
        // `ClaimedRoute` is filled here because `ClaimRouteCommand` stores it before it opens the
        // tunnel.
        state.ClaimRoute(m_ClaimingPlayerId, *state.ClaimedRoute, state.PlayedClaimCards);
    }
    Append(state.DiscardedTrainCards, state.TunnelDrawCards);

    state.AddGameHistoryEvent(ClaimTunnelGameHistory(state));
    state.SetViewStates(GameViewStateType::ShowClaimTunnelRoute, GameViewStateType::TurnIntro);
    state.EndTurn(m_ForcedMove);
}

} // namespace Corvanta
