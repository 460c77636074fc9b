/*
 * Finishes a ticket draw by splitting the drawn tickets into kept and returned ones. It relies on
 * `DrawnDestinationCardIds`, which `DrawDestinationTicketsCommand` fills earlier in the same turn,
 * and it ends that turn. The kept tickets join the player's own before completion is checked.
 */
#include "rules/commands/moves/ChooseDestinationTicketsCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {

std::string ChooseDestinationTicketsCommand::ToString() const {
    return fmt::format("{0}{1} {2}", GameCommand::ToString(), m_PlayerId,
                       m_DestinationCards ? Strings::Join(*m_DestinationCards, ",") : "");
}

bool ChooseDestinationTicketsCommand::Validate(GameState& state) const {
    if (!m_DestinationCards)
        return Checks::Refuse(state, "m_DestinationCards == null in ChooseDestinationCardsCommand");
    if (m_DestinationCards->empty())
        return Checks::Refuse(state, "No Destination Cards selected in ChooseDestinationCardsCommand");
    if (!Checks::RequireCurrentPlayer(
            state, m_PlayerId, "{0} is attempting to choose destination tickets when it is {1}'s turn") ||
        !Checks::RequirePhase(state, GamePhaseType::Turn) ||
        !Checks::RequireOfferedTickets(state, m_PlayerId, *m_DestinationCards))
        return false;
    // A repeated ticket is refused here: two entries with the same id give 1 distinct against a
    // count of 2. The initial choice skips repeats instead.
    return Checks::CountDistinct(*m_DestinationCards) == Count(*m_DestinationCards) ||
           Checks::Refuse(state, fmt::format("{0} listed a destination ticket twice", m_PlayerId));
}

void ChooseDestinationTicketsCommand::Execute(GameState& state, DateTime eventTime) const {
    if (!Validate(state))
        return;

    const auto isKept = [&](std::string_view id) { return Contains(*m_DestinationCards, id); };
    PlayerGameState& player = state.Player(m_PlayerId);
    // The lists keep their room from one choice to the next.
    player.ChosenDestinationCardIds.clear();
    player.DiscardedDestinationCardIds.clear();
    // Each drawn ticket goes to exactly one list. With A, B and C drawn and B chosen, the chosen
    // list holds B and the discarded list A and C.
    for (const Corvanta::Name id : player.DrawnDestinationCardIds)
        (isKept(id) ? player.ChosenDestinationCardIds : player.DiscardedDestinationCardIds).push_back(id);
    player.DrawnDestinationCardIds.clear();
    // Appending the message's own list is sound only because repeats and tickets not on offer were
    // refused above.
    Append(player.DestinationCardIds, *m_DestinationCards);

    const std::string& map = state.LobbyData->LobbyRoomData.MapName;
    if (map != MAP_NAME_YARROWIN && map != MAP_NAME_GRISVALD)
        state.ReturnDiscardedTickets(m_PlayerId);

    const auto completed = state.CheckForDestinationTicketCompletion(m_PlayerId);
    state.UpdateTicketMandalaCounts(m_PlayerId);
    state.UpdateReserveTimerForCurrentPlayer(eventTime, GameViewStateType::ChooseDestinationTickets);

    TicketChoice keptComplete;
    // Narrows the completed tickets to those kept by this very choice, so that the history event
    // gets no others.
    std::ranges::copy_if(completed, std::back_inserter(keptComplete), isKept);
    state.AddGameHistoryEvent(ChooseDestinationCardsGameHistory(state, *m_DestinationCards, keptComplete));
    state.SetViewStates(GameViewStateType::ShowChooseDestinationTickets, GameViewStateType::TurnIntro);
    state.EndTurn(m_ForcedMove);
}

} // namespace Corvanta
