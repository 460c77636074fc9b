#pragma once

#include "endgame/achievements/AchievementIds.h"
#include "rules/Vocabulary.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Corvanta {

class GameState;

/// The achievements and statistics that a finished game earns its own seat on this device: the ones of every
/// map, then those of the game's map. Progress and what was earned before are the platform's to keep.
class AchievementManager {
public:
    using MapCheck = std::function<void(const GameState&, PlayerIdType, bool isWinner)>;

    AchievementManager();

    /// Once a game, as the victory screen opens, for a seat that plays.
    void CheckForGameFinishedAchievementsAndStats(const GameState& gameState,
                                                  PlayerIdType localPlayerID) const;

    static void GainAchievement(EAchievement achievement);
    static void IncrementStat(EAchievementStat stat, int count);
    static void
    IncrementTicketCompleteAchievementForCompleted(const std::vector<std::string>& completedTickets);

    /// The map rules by map id.
    const std::map<std::string, MapCheck>& CheckAchievementsForMap() const {
        return m_CheckAchievementsForMap;
    }

private:
    std::map<std::string, MapCheck> m_CheckAchievementsForMap;
};

} // namespace Corvanta
