/*
 * Opens a turn by clearing what the previous one left in the shared state, then stamping the
 * player's own record. Nothing is written until the checks have passed, so a refused start cannot
 * wipe the card counts of a turn in progress.
 */
#include "rules/commands/flow/TurnStartCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {

std::string TurnStartCommand::ToString() const {
    return fmt::format("{0} {1} {2}", GameCommand::ToString(), m_PlayerId,
                       m_ForcedMove ? "Forced = True" : "");
}

bool TurnStartCommand::Validate(GameState& state) const {
    return Checks::RequireCurrentPlayer(state, m_PlayerId,
                                        "{0} is attempting to start a turn when it is {1}'s turn") &&
           Checks::RequireOpenTurn(state);
}

void TurnStartCommand::Execute(GameState& state, DateTime) const {
    if (!Validate(state))
        return;

    state.SetViewStates(GameViewStateType::MakeMove);
    state.IsLocoDrawAllowed = true;
    state.NumCardsDrawnThisTurn = 0;
    state.NumLocoCardsDrawnThisTurn = 0;
    state.IsReplenishNeeded = false;
    state.SelectedCard = TrainColourType::Uninitialised;
    state.IsReadyToPlay.SetData(m_PlayerId, true);
    // Counts the turns of all seats together, while the player's count below is its own: after two
    // full rounds of three seats they have grown by 6 and 2.
    ++state.TurnStartCount;

    PlayerGameState& player = state.Player(m_PlayerId);
    player.TurnStartTime = m_CommandTime;
    player.TurnStartForced = m_ForcedMove;
    player.LastTurnCarriagesDiscarded = 0;
    ++player.PlayerTurnCount;
}

} // namespace Corvanta
