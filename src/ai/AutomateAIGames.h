#pragma once

#include "multiplayer/records/AIPlayerType.h"

namespace Corvanta {

/// The settings of a run in which only computer players take part.
struct AutomateAIGames {
    static inline std::vector<AIPlayerType> AI; ///< One for each seat.
    static inline std::string Map;
    static inline int Seed = -1;

    static bool IsActive() { return !Map.empty(); }

    static void Reset() {
        AI.clear();
        Map.clear();
        Seed = -1;
    }
};

} // namespace Corvanta
