/*
 * Builds the entries of the game's history and their debug texts. Most constructors take the
 * player and the move's details from the state as it stands, so an entry has to be made while the
 * state still describes that move. What the state is not asked for, such as chosen or completed
 * tickets, comes from the caller and is moved in. Each debug text that is overridden here starts
 * with the base text and adds its own details.
 */
#include "rules/state/GameHistory.h"

#include "rules/state/GameState.h"

namespace Corvanta {

using Strings::Join;

GameHistoryEntry::GameHistoryEntry(const GameState& state) : PlayerId(state.CurrentPlayer()) {}

std::pmr::memory_resource& GameHistoryMemory() {
    // The static is a bare pointer, so no destructor runs at exit and an entry released that late
    // can still return its memory.
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

std::string GameHistoryEntry::GetDebugString() const {
    // `Type()` is virtual, so the event named is the derived entry's even when an override calls
    // this text by its qualified name.
    return fmt::format("Player {0} Event {1}", PlayerId, Type());
}

// A claimed route must be set by now: `value()` throws on an empty one.
ClaimRouteGameHistory::ClaimRouteGameHistory(const GameState& state)
    : GameHistoryEntry(state), Route(state.ClaimedRoute.value()), TrainCardsUsed(state.PlayedClaimCards) {}

std::string ClaimRouteGameHistory::GetDebugString() const {
    return fmt::format("{0}Route {1} TrainCardsUsed {2}", GameHistoryEntry::GetDebugString(), Route.RouteId,
                       Join(TrainCardsUsed, ", "));
}

// Success is the flag's value at this moment. A later change to the state does not reach the
// entry, so the flag must be settled first.
ClaimTunnelGameHistory::ClaimTunnelGameHistory(const GameState& state)
    : GameHistoryEntry(state),
      Route(state.ClaimedRoute.value()),
      TrainCardsUsed(state.PlayedClaimCards),
      IsSuccessfullyClaimed(state.IsClaimingTunnel) {}

std::string ClaimTunnelGameHistory::GetDebugString() const {
    return fmt::format("{0}Route {1} TrainCardsUsed {2} IsSuccessfullyClaimed {3}",
                       GameHistoryEntry::GetDebugString(), Route.RouteId, Join(TrainCardsUsed, ", "),
                       IsSuccessfullyClaimed ? "True" : "False");
}

BuildStationGameHistory::BuildStationGameHistory(const GameState& state)
    : GameHistoryEntry(state), CityId(state.ClaimedStation), TrainCardsUsed(state.PlayedClaimCards) {}

// The seat is given rather than read from the state, so the entry need not be about the current
// player.
ChooseInitialDestinationCardsGameHistory::ChooseInitialDestinationCardsGameHistory(PlayerIdType seat,
                                                                                   TicketChoice chosen)
    : GameHistoryEntry(seat), CardsChosen(std::move(chosen)) {}

std::string ChooseInitialDestinationCardsGameHistory::GetDebugString() const {
    return fmt::format("{0}CardsChosen {1}", GameHistoryEntry::GetDebugString(), Join(CardsChosen, ", "));
}

ChooseDestinationCardsGameHistory::ChooseDestinationCardsGameHistory(const GameState& state,
                                                                     TicketChoice chosen,
                                                                     TicketChoice alreadyComplete)
    : GameHistoryEntry(state),
      CardsChosen(std::move(chosen)),
      CardsChosenAlreadyComplete(std::move(alreadyComplete)) {}

std::string ChooseDestinationCardsGameHistory::GetDebugString() const {
    return fmt::format("{0}CardsChosen {1} AlreadyComplete {2}", GameHistoryEntry::GetDebugString(),
                       Join(CardsChosen, ", "), Join(CardsChosenAlreadyComplete, ", "));
}

// The route comes from the caller, not from `ClaimedRoute`. Its type is written in full because
// the member `Route` hides the type's name inside the class.
CompletedDestinationTicketGameHistory::CompletedDestinationTicketGameHistory(const GameState& state,
                                                                             Corvanta::Route route,
                                                                             CompletedTicketList tickets,
                                                                             int turnNumber)
    : GameHistoryEntry(state),
      Route(std::move(route)),
      CompletedDestinationTickets(std::move(tickets)),
      TurnNumber(turnNumber) {}

std::string CompletedDestinationTicketGameHistory::GetDebugString() const {
    return fmt::format("{0} Turn {1} Route {2} Tickets {3}", GameHistoryEntry::GetDebugString(), TurnNumber,
                       Route.RouteId, Join(CompletedDestinationTickets, ", "));
}

} // namespace Corvanta
