#pragma once

#include "core/async/Task.h"
#include "rules/state/GameState.h"

namespace Corvanta {

/// The pause that a computer player who poses as a person makes before a move is shown.
class AIThinkingTime {
public:
    AIThinkingTime(GameState& gameState, DataProvider& dataProvider);

    /// Ends at once for anybody else.
    Task<> WaitIfNeeded(GameViewStateType viewState) const;

private:
    const GameState& m_GameState;
    OrderedMap<GameViewStateType, std::pair<float, float>> m_GameViewStateToWaitTimeSecs;
};

} // namespace Corvanta
