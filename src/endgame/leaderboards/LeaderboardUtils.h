#pragma once

#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

// TODO: Show ranks on the departure board, the menus' badges and the lobby's season panel; until then, none.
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
inline void SetDeparturePanelRankingFields(BindingManager&, PlayerIdType, const Rankings&) {}
inline void HideDeparturePanelRankingFields(BindingManager&) {}
/// The board a lobby's game counts for: single player, or online play open to all.
inline LeaderboardManager::LeaderboardCategory GetLeaderboardIDCategoryForLobbyData(const LobbyData& lobby) {
    using enum LeaderboardManager::LeaderboardCategory;
    switch (lobby.LobbyRoomData.GameMode) {
    case GameModeType::Singleplayer: return SinglePlayer;
    case GameModeType::Multiplayer: return Multiplayer;
    default: return Unknown;
    }
}
inline void SetLeaderBoardOverviewUI(BindingManager&, const LeaderboardOverviewResponse* /*overview*/) {}

/// Forces every season to look as if it were in its break; for the developer tools.
inline bool DEBUG_ForceShowDownTime = false;

/// Whether the season has ended and the next has not begun: results count for nothing then.
inline bool IsInDownTime(const LeaderboardOverviewResponse* overview) {
    if (DEBUG_ForceShowDownTime)
        return true;
    return overview && overview->SeasonEndDateTime < Clock::UtcNow();
}
inline void SetLeaderRankSprite(BindingManager&, const std::string& /*rankName*/) {}
/// The rank's badge, large or small; none for a name it does not know.
inline Sprite GetRankSpriteForRankName(const std::string& /*rankName*/, bool /*isBig*/) {
    return {};
}

} // namespace LeaderboardUtils

} // namespace Corvanta
