#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

// TODO: Show each player's rank on the departure board. Until then nobody has one.
namespace LeaderboardUtils {

using Rankings = std::optional<std::vector<LeaderboardManager::LeaderboardRankScore>>;

inline bool HaveRankForAllHumanLikePlayers(const LobbyData&, const Rankings&) {
    return false;
}
inline void SetDeparturePanelRankingFields(BindingManager&, PlayerIdType, const Rankings&) {}
inline void HideDeparturePanelRankingFields(BindingManager&) {}
inline void SetLeaderRankSprite(BindingManager&, const std::string& /*rankName*/) {}
/// The rank's badge, large or small; none for a name it does not know.
inline Sprite GetRankSpriteForRankName(const std::string& /*rankName*/, bool /*isBig*/) {
    return {};
}

} // namespace LeaderboardUtils

} // namespace Corvanta
