/*
 * Looks up a range of seconds for the view state and waits a random time within it if a disguised
 * computer player is acting; a state without a range causes no pause.
 */
#include "ai/AIThinkingTime.h"

#include "core/Random.h"
#include "core/async/Wait.h"

namespace Corvanta {

AIThinkingTime::AIThinkingTime(GameState& gameState, DataProvider& dataProvider)
    : m_GameState(gameState),
      m_GameViewStateToWaitTimeSecs(dataProvider.m_DisguisedAIThinkingTimes.GetThinkingTimes()) {}

Task<> AIThinkingTime::WaitIfNeeded(GameViewStateType viewState) const {
    const auto* seconds = m_GameViewStateToWaitTimeSecs.Find(viewState);
    if (!seconds || !m_GameState.IsActingPlayerDisguisedAI())
        return CompletedTask();
    return Delay(TimeSpan::FromSeconds(Random::Range(seconds->first, seconds->second)));
}

} // namespace Corvanta
