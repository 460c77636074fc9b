/*
 * Checks that the current player may pass, then records the pass, asks for the turn intro view and
 * ends the turn; a refused pass does none of these.
 */
#include "rules/commands/moves/PassTurnCommand.h"

#include "rules/commands/Checks.h"
#include "rules/queries/GameStateUtilities.h"

namespace Corvanta {

bool PassTurnCommand::Validate(GameState& state) const {
    if (!Checks::RequireSeat(state, state.CurrentPlayer()))
        return false;
    // Possible moves block a pass, unless the second draw is barred.
    if (const auto moves = GameStateUtilities::GetPossibleMoves(state);
        !moves.empty() && !GameStateUtilities::IsSecondDrawBarred(state))
        return Checks::Refuse(
            state, fmt::format("{0} is attempting to Pass Turn when there are valid moves available: {1}",
                               state.CurrentPlayer(), Strings::Join(moves, ", ")));
    return Checks::RequireOpenTurn(state);
}

void PassTurnCommand::Execute(GameState& state, DateTime) const {
    if (!Validate(state))
        return;
    // Built before EndTurn, so the entry describes the state in which the player passed.
    state.AddGameHistoryEvent(PassTurnGameHistory(state));
    state.SetViewStates(GameViewStateType::TurnIntro);
    state.EndTurn(m_ForcedMove);
}

} // namespace Corvanta
