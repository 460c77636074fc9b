#pragma once

#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "rules/content/presentation/LeaderboardRankColour.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// How the screens draw leaderboard data: badges, rows, the season's countdown and the players' ranks.
namespace LeaderboardUtils {

using Rankings = std::optional<std::vector<LeaderboardManager::LeaderboardRankScore>>;

/// Whether every person, and every computer player that looks like one, has an entry. Plain computer
/// players show their difficulty instead and need none.
inline bool HaveRankForAllHumanLikePlayers(const LobbyData& lobby, const Rankings& rankings) {
    if (!rankings)
        return false;
    for (const auto& [userId, member] : lobby.UserData) {
        if (member.PlayerType == PlayerType::AI || member.PlayerType == PlayerType::Uninitialised)
            continue;
        if (std::ranges::find(*rankings, member.PlayerIdType,
                              &LeaderboardManager::LeaderboardRankScore::PlayerIdType) == rankings->end())
            return false;
    }
    return true;
}

/// The term that names a rank, such as "Bronze".
inline std::string LocTermForRank(const std::string& rank) {
    return "Leaderboards/Text/Leaderboard/RankDivision/" + rank;
}

/// Whole stars with a separator between each group of three digits.
std::string NumberToText(int value);
/// Two decimals, grouped as above.
std::string NumberToText(double value);
/// The nearest whole number, a half going to the even one, without separators.
std::string NumberToTextRounded(double value);
/// Time played, as a person says it: "17 min", "3 h 5 min", in whole minutes.
std::string TimePlayedText(double hours);

/// A person's badge and stars on a player panel, or a computer player's level; nothing more for a person
/// without an entry.
void SetDeparturePanelRankingFields(BindingManager& panel, const LobbyUserData& member,
                                    const Rankings& rankings);
void HideDeparturePanelRankingFields(BindingManager& panel);
/// The board a lobby's game counts for: single player, or online play open to all.
inline LeaderboardManager::LeaderboardCategory GetLeaderboardIDCategoryForLobbyData(const LobbyData& lobby) {
    using enum LeaderboardManager::LeaderboardCategory;
    switch (lobby.LobbyRoomData.GameMode) {
    case GameModeType::Singleplayer: return SinglePlayer;
    case GameModeType::Multiplayer: return Multiplayer;
    default: return Unknown;
    }
}
/// The season's state and countdown: to the season's end, or for the Hall of Fame to the next reset.
/// Nothing changes without an overview.
void SetLeaderBoardOverviewUI(BindingManager& ui, const LeaderboardOverviewResponse* overview,
                              bool isHallOfFame = false, bool showDownTimeExtraInfo = false);
void SetCountDownHoursMinutes(BindingManager& ui, int hours, int minutes);

/// Forces every season to look as if it were in its break; for the developer tools.
inline bool DEBUG_ForceShowDownTime = false;

/// Whether the season has ended and the next has not begun: results count for nothing then.
inline bool IsInDownTime(const LeaderboardOverviewResponse* overview) {
    if (DEBUG_ForceShowDownTime)
        return true;
    return overview && overview->SeasonEndDateTime < Clock::UtcNow();
}
/// The arrow beside the player's own row: how the position moved with the last game.
enum class LeaderboardArrow { None, Up, Down, Same };

/// The small badge of the rank on "EntryRank".
void SetLeaderRankSprite(BindingManager& ui, const std::string& rankName);
/// The rank's badge, large or small; none for an empty name. "Unranked" has none of its own and shows the
/// lowest rank's.
Sprite GetRankSpriteForRankName(const std::string& rankName, bool bigVersion);

/// The rows around the player, or the parent's `noRank` object when the player has no place; a parent that
/// tells of that itself names none.
void DisplayPlayerLocalAreaLeaderboard(const std::string& playerId, const LeaderboardResponse* response,
                                       const LeaderboardRankColour& colours, BindCollection& collection,
                                       LeaderboardArrow arrow, BindingManager& parent, bool includeRank,
                                       std::string_view noRank = "LeaderboardNoRankToShow");
/// One row, the player's own in its own look.
BindingManager& AddRowItem(const LeaderboardRankColour& colours, int rowIndex,
                           const LeaderboardResponseItem& item, BindCollection& collection, bool ranked,
                           const std::string& playerId, bool includeRank, LeaderboardArrow arrow);

} // namespace LeaderboardUtils

} // namespace Corvanta
