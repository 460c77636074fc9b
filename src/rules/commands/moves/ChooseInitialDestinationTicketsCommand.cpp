/*
 * Handles each player's choice from the opening tickets, and starts play once everyone has chosen.
 * A repeated or late message is logged and dropped, while a faulty one is refused by `Validate`.
 * An accepted one marks the player as done, moves the tickets through `KeepTickets`, and lets the
 * last player to choose trigger `BeginPlay`.
 */
#include "rules/commands/moves/ChooseInitialDestinationTicketsCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {
namespace {

// Leaves the choosing phase, which makes `Execute` drop later choices. With souvenirs enabled, a
// phase for placing them comes before the first turn.
void BeginPlay(GameState& state) {
    using enum GameViewStateType;
    if (state.IsRuleEnabled(ExtraGameRuleType::Souvenirs)) {
        state.GamePhase = GamePhaseType::PlaceSouvenirTokens;
        state.UpdateSouvenirPlacingPlayer();
        state.SetViewStates(ChooseInitialCardsComplete, PlacingSouvenirs);
    } else {
        state.GamePhase = GamePhaseType::Turn;
        state.SetViewStates(ChooseInitialCardsComplete, TurnIntro);
    }
}

} // namespace

std::string ChooseInitialDestinationTicketsCommand::ToString() const {
    return fmt::format("{0}{1} {2}", GameCommand::ToString(), m_PlayerId,
                       m_DestinationCards ? Strings::Join(*m_DestinationCards, ",") : "");
}

bool ChooseInitialDestinationTicketsCommand::Validate(GameState& state) const {
    if (!m_DestinationCards)
        return Checks::Refuse(state, "m_DestinationCards == null in ChooseInitialDestinationCardsCommand");
    if (m_DestinationCards->empty())
        return Checks::Refuse(state, "No Destination Cards selected in ChooseInitialDestinationCardsCommand");
    if (!Checks::RequireSeat(state, m_PlayerId))
        return false;

    // The limits below apply to distinct tickets, so A, A, B counts as 2. The repeat is only
    // logged here, and `KeepTickets` skips it.
    const int count = Checks::CountDistinct(*m_DestinationCards);
    if (count != Count(*m_DestinationCards))
        Log::Error("Duplicate destination card in ChooseInitialDestinationTicketsCommand (will be ignored)");
    // A player who already holds tickets has had their first set, and a second would add to it.
    if (!state.Player(m_PlayerId).DestinationCardIds.empty())
        return Checks::RefuseAndLog(
            state, fmt::format("Player {0} is attempting to take a second set of initial destination tickets",
                               m_PlayerId));

    const MapRawData& map = state.MapRow();
    const int fewest = map.RequiredInitialTicketCount;
    // Both ends are allowed. With 2 required, 3 initial tickets and a long route limit of 1, a
    // choice of 2, 3 or 4 tickets passes.
    const int most = map.InitialTicketCount + map.LongRouteTicketLimit;
    if (count < fewest || count > most)
        return Checks::RefuseAndLog(
            state,
            fmt::format(
                "Player {0} attempting to take an invalid number of destination tickets: {1} < [{2}] < {3}",
                m_PlayerId, fewest, count, most));
    return Checks::RequireOfferedTickets(state, m_PlayerId, *m_DestinationCards);
}

void ChooseInitialDestinationTicketsCommand::Execute(GameState& state, DateTime eventTime) const {
    // Several devices may choose for a player whose time ran out, so a repeat is no refusal.
    if (state.GetPlayerGameState(m_PlayerId) && state.IsInitialTicketsChosen.GetData(m_PlayerId)) {
        Log::Warning(
            fmt::format("WARNING - {0} received for {1} but player has already chosen", Name(), m_PlayerId));
        return;
    }
    if (!Validate(state))
        return;
    // Reached only by a valid choice, since `Validate` has already refused the others. Nothing has
    // been changed yet, so returning here leaves the tickets as they were.
    if (state.GamePhase != GamePhaseType::ChoosingInitialDestinationCards) {
        Log::Warning(fmt::format("WARNING - Received {0} from {1} during phase {2}", Name(), m_PlayerId,
                                 state.GamePhase));
        return;
    }

    if (Log::IsHeard())
        Log::Info(fmt::format("{0} - setting player ready {1}", Name(), m_PlayerId));
    // Must be set before `IsEveryoneChosenInitialTickets` is asked below, or the last player's
    // choice would not count.
    state.IsInitialTicketsChosen.SetData(m_PlayerId, true);
    KeepTickets(state);
    state.AddGameHistoryEvent(ChooseInitialDestinationCardsGameHistory(m_PlayerId, *m_DestinationCards));
    state.SetViewStates(GameViewStateType::ChooseInitialCards);
    state.UpdateReserveTimerForPlayer(m_PlayerId, eventTime, GameViewStateType::ChooseInitialCards);
    if (state.IsEveryoneChosenInitialTickets())
        BeginPlay(state);
}

// Starts with every drawn ticket as discarded, then moves the chosen ones out. With A, B and C
// drawn and B, B chosen, the player gains B once, and A and C stay discarded.
void ChooseInitialDestinationTicketsCommand::KeepTickets(GameState& state) const {
    PlayerGameState& player = state.Player(m_PlayerId);
    // The lists trade places, so that both keep their room.
    player.DiscardedDestinationCardIds.swap(player.DrawnDestinationCardIds);
    // After the swap this list holds the old discards, which must not look like tickets still on
    // offer.
    player.DrawnDestinationCardIds.clear();
    const auto& chosen = *m_DestinationCards;
    for (size_t index = 0; index < chosen.size(); ++index) {
        if (Checks::IsRepeat(chosen, index))
            continue;
        RemoveFirst(player.DiscardedDestinationCardIds, chosen[index]);
        player.DestinationCardIds.push_back(chosen[index]);
    }
    // Under the burn rule the unused tickets stay in the player's discarded list and are not
    // returned.
    if (!state.IsRuleEnabled(ExtraGameRuleType::BurnUnusedInitialTickets))
        state.ReturnDiscardedTickets(m_PlayerId);
}

} // namespace Corvanta
