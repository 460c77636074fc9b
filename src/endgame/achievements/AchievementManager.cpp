/*
 * Records what a finished game earns the local player, as achievements and stat increases sent out
 * under the text of their enum values. One call runs the general rules first and then a checker
 * looked up by map name. The reporting methods use no state of the manager, so map and general
 * rules can call them directly.
 */
#include "endgame/AchievementManager.h"

#include "core/Log.h"
#include "core/data/Enum.h"
#include "endgame/achievements/AchievementUtility.h"
#include "endgame/achievements/Achievements.h"
#include "endgame/achievements/GeneralAchievements.h"
#include "endgame/achievements/MapAchievements.h"
#include "rules/state/GameState.h"

namespace Corvanta {

// The keys have to equal the lobby's MapName exactly, and a map without an entry gets the general
// checks only. A variant such as Kettrim_Tormuns has a key of its own and does not fall back on
// the Kettrim entry.
AchievementManager::AchievementManager()
    : m_CheckAchievementsForMap{
          {"Kettrim", &KettrimAchievements::CheckForKettrimAchievements},
          {"Brennor", &BrennorAchievements::CheckForBrennorAchievements},
          {"Yarrowin", &YarrowinAchievements::CheckForYarrowinAchievements},
          {"Kettrim_Ostrivel", &KettrimOstrivelAchievements::CheckForKettrimOstrivelAchievements},
          {"Kettrim_Tormuns", &KettrimOstrivelAchievements::CheckForTormunsAchievements},
          {"Kettrim_Ulbrand", &KettrimOstrivelAchievements::CheckForUlbrandAchievements},
          {"Brennor_Pelgarin", &BrennorPelgarinAchievements::CheckForBrennorPelgarinAchievements},
          {"Brennor_Tormuns", &BrennorPelgarinAchievements::CheckForTormunsAchievements},
          {"Brennor_Ulbrand", &BrennorPelgarinAchievements::CheckForUlbrandAchievements},
          {"Dunmarrow", &DunmarrowAchievements::CheckForDunmarrowAchievements},
          {"Eskervale", &EskervaleAchievements::CheckForEskervaleAchievements},
          {"Rookhallow", &RookhallowAchievements::CheckForRookhallowAchievements},
          {"Grisvald", &GrisvaldAchievements::CheckForGrisvaldAchievements},
      } {}

void AchievementManager::CheckForGameFinishedAchievementsAndStats(const GameState& gameState,
                                                                  PlayerIdType localPlayerID) const {
    GainAchievement(EAchievement::ACH_GAME_PLAYED);
    IncrementStat(EAchievementStat::STAT_GAMES_PLAYED, 1);
    const auto& completed = gameState.Player(localPlayerID).CompletedDestinationCardIds;
    // Skips the stat call when no ticket was completed, rather than send an increase of 0.
    if (!completed.empty())
        IncrementTicketCompleteAchievementForCompleted(completed);
    const bool isWinner = AchievementUtility::IsWinner(gameState, localPlayerID);
    GeneralAchievements::CheckForGeneralAchievements(gameState, localPlayerID, isWinner);
    // Without lobby data there is no map name to look up, so the checks end with the general ones.
    if (!gameState.LobbyData)
        return;
    const auto check = m_CheckAchievementsForMap.find(gameState.LobbyData->LobbyRoomData.MapName);
    if (check != m_CheckAchievementsForMap.end())
        check->second(gameState, localPlayerID, isWinner);
}

// No check is made here for an achievement already gained: ACH_GAME_PLAYED, for one, is sent again
// on each finished game.
void AchievementManager::GainAchievement(EAchievement achievement) {
    const std::string name = ToString(achievement);
    Log::Info("ACHIEVEMENT Gained " + name);
    VLW::Achievements::Achievements::GainAchievement(name);
}

void AchievementManager::IncrementStat(EAchievementStat stat, int count) {
    const std::string name = ToString(stat);
    Log::Info(fmt::format("ACHIEVEMENT Stat increased {0} - {1}", name, count));
    VLW::Achievements::Achievements::IncrementAchievementStatProgress(name, count);
}

void AchievementManager::IncrementTicketCompleteAchievementForCompleted(
    const std::vector<std::string>& completedTickets) {
    // One call carries the whole count: seven completed tickets raise the stat by 7.
    IncrementStat(EAchievementStat::STAT_TICKETS_COMPLETED, Count(completedTickets));
}

} // namespace Corvanta
