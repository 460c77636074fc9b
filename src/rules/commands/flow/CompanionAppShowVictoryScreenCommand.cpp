#include "rules/commands/flow/CompanionAppShowVictoryScreenCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {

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
