#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

// TODO: Show ranks on the departure board, the menus' badges and the lobby's season panel; until then, none.
namespace LeaderboardUtils {

using Rankings = std::optional<std::vector<LeaderboardManager::LeaderboardRankScore>>;

inline bool HaveRankForAllHumanLikePlayers(const LobbyData&, const Rankings&) {
    return false;
}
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
inline void SetLeaderBoardOverviewUI(BindingManager&, const std::optional<LeaderboardOverviewData>&) {}
inline void SetLeaderRankSprite(BindingManager&, const std::string& /*rankName*/) {}
/// The rank's badge, large or small; none for a name it does not know.
inline Sprite GetRankSpriteForRankName(const std::string& /*rankName*/, bool /*isBig*/) {
    return {};
}

} // namespace LeaderboardUtils

} // namespace Corvanta
