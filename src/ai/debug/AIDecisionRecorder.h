#pragma once

#include "rules/state/GameState.h"

#include <map>

namespace Corvanta {

/// Gathers the steps of a computer player's reasoning, to be logged together with its move.
class AIDecisionRecorder {
public:
    /// The state must last until the decisions are logged.
    void SetPlayerId(const GameState& state, PlayerIdType seat);
    void ResetTurnCounters() { m_TurnCounts.clear(); }
    void Clear() { m_Decisions.clear(); }
    void Record(std::string message) { m_Decisions.push_back(std::move(message)); }

    /// The command may be null.
    void LogDecisions(PlayerIdType seat, const GameCommand* command);

private:
    std::vector<std::string> m_Decisions;
    std::map<PlayerIdType, int> m_TurnCounts;
    PlayerIdType m_currentPlayerId = PlayerIdType::Uninitialised;
    int m_turnCount = 0;
    const GameState* m_GameState = nullptr;
};

} // namespace Corvanta
