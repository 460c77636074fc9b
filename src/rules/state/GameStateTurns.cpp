/*
 * Tracks whose turn it is, who is ready, and when the game ends. `EndTurn` drives this: it either
 * scores the game and closes it, or updates the leaving player and moves `CurrentPlayerIndex` on.
 * The queries go by `PlayerTurnOrder`, and those that ask about everyone are true while it is
 * empty.
 */
#include "rules/scoring/ScoreCalculator.h"
#include "rules/state/GameState.h"

namespace Corvanta {

void GameState::AddPlayerGameState(PlayerIdType seat) {
    m_PlayerGameStates.SetData(seat, PlayerGameState());
}

void GameState::ThrowNoPlace(PlayerIdType seat) {
    throw std::out_of_range(fmt::format("{0} has no place in this game", seat));
}

PlayerIdType GameState::CurrentPlayer() const {
    return PlayerTurnOrder.empty() ? PlayerIdType::Uninitialised : PlayerTurnOrder.at(CurrentPlayerIndex);
}

PlayerIdType GameState::GetNextPlayer() const {
    if (PlayerTurnOrder.empty())
        return PlayerIdType::Uninitialised;
    return PlayerTurnOrder[(CurrentPlayerIndex + 1) % Count(PlayerTurnOrder)];
}

bool GameState::IsEveryoneReadyToPlay() const {
    return std::ranges::all_of(PlayerTurnOrder,
                               [this](PlayerIdType seat) { return IsReadyToPlay.GetData(seat); });
}

bool GameState::IsEveryoneReadyToPlayOrAI() const {
    return std::ranges::all_of(PlayerTurnOrder, [this](PlayerIdType seat) {
        // `LobbyData` must be set once there are seats, since it is read here without a test.
        const LobbyUserData* user = LobbyData->GetPlayerData(seat);
        return IsReadyToPlay.GetData(seat) || (user && user->IsAI());
    });
}

bool GameState::IsCompanionAppHostReadyToPlay() const {
    return LobbyData && LobbyData->IsCompanionApp() && IsReadyToPlay.GetData(PlayerIdType::Spectator);
}

bool GameState::IsEveryoneChosenInitialTickets() const {
    return std::ranges::all_of(PlayerTurnOrder,
                               [this](PlayerIdType seat) { return IsInitialTicketsChosen.GetData(seat); });
}

bool GameState::IsActingPlayerDisguisedAI() const {
    const LobbyUserData* user = LobbyData ? LobbyData->GetPlayerData(ActingPlayerId) : nullptr;
    return user && user->IsDisguisedAI();
}

// Each turn lists at least one entry, a first card drawn among them, so the last entries of a round that
// everybody passed are its passes alone, and the one before them is another seat's.
bool GameState::HasEverySeatPassedInARow() const {
    const size_t seats = PlayerTurnOrder.size();
    if (seats == 0 || m_GameHistory.size() < seats)
        return false;
    // With 3 seats and 10 entries the round starts at index 7, and the entry at index 6 must
    // belong to another seat than that one.
    const auto round = m_GameHistory.end() - std::ptrdiff_t(seats);
    return std::all_of(round, m_GameHistory.end(),
                       [](const auto& entry) { return entry->Type() == EventType::PassTurn; }) &&
           (round == m_GameHistory.begin() || (*(round - 1))->PlayerId != (*round)->PlayerId);
}

void GameState::EndTurn(bool isForcedMove) {
    // A round of passes changed nothing, so nobody will ever move again: the game ends as it stands.
    if (FinalTurnPlayer == CurrentPlayer() || HasEverySeatPassedInARow()) {
        ScoreCalculator::CalculateFinalScores(*this);
        IsGameOver = true;
        // Replaces the view state that `TakeDrawnCard` sets before it calls `EndTurn`. Setting it
        // after the call would lose the end of the game.
        AfterUpdatesViewState = GameViewStateType::GameOver;
        return;
    }

    PlayerGameState& player = Player(CurrentPlayer());
    // This comes after the test for the final turn, so the seat that runs low still gets one more
    // turn. If index 1 of 3 runs low, indexes 2, 0 and 1 play before the game ends.
    if (FinalTurnPlayer == PlayerIdType::Uninitialised &&
        player.RemainingCarriageTokens <= Rules().EndGameCarriages())
        FinalTurnPlayer = CurrentPlayer();
    // The run grows only if the turn both started and ended forced, and anything else sets it back
    // to 0.
    player.ForcedMovesInRow = isForcedMove && player.TurnStartForced ? player.ForcedMovesInRow + 1 : 0;

    const int next = (CurrentPlayerIndex + 1) % Count(PlayerTurnOrder);
    if (Log::IsHeard())
        Log::Info(
            fmt::format("EndTurn - advancing to next player index {0} -> {1}", CurrentPlayerIndex, next));
    CurrentPlayerIndex = next;
    // `CurrentPlayer` already means the next seat here, which has to report ready again.
    IsReadyToPlay.SetData(CurrentPlayer(), false);
}

} // namespace Corvanta
