#include "rules/commands/flow/CompanionAppShowVictoryScreenCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {

// Sent before the end, it would turn every device to the game-over screen in the middle of the game.
bool CompanionAppShowVictoryScreenCommand::Validate(GameState& state) const {
    return state.IsGameOver ||
           Checks::Refuse(state, "The victory screen cannot be shown before the game is over");
}

void CompanionAppShowVictoryScreenCommand::Execute(GameState& state, DateTime) const {
    if (!Validate(state))
        return;
    state.HasCompanionAppHostReachedVictoryScreen = true;
    state.SetViewStates(GameViewStateType::SkipViewUpdate, GameViewStateType::GameOver);
}

} // namespace Corvanta
