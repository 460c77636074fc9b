#pragma once

#include "core/async/Task.h"
#include "multiplayer/records/LobbyData.h"

#include <optional>

namespace Corvanta {

/// A player's row of a leaderboard.
struct LeaderboardResponseItem {
    int Score = 0;
};

// TODO: Fetch rankings and submit results. Until then no game is ranked and nobody has a rating.
class LeaderboardManager {
public:
    enum class LeaderboardCategory { Unknown, SinglePlayer, Multiplayer, SinglePlayerHoF, MultiplayerHoF };

    struct LeaderboardRankScore {
        Corvanta::PlayerIdType PlayerIdType;
    };

    static bool IsRankedLobbyGame(bool /*isHubLoggedIn*/, const LobbyData&) { return false; }
    static bool IsRankedMatch(GameModeType, const LobbyData&) { return false; }
    bool IsLoggedInAndOnline() const { return false; }

    Task<std::optional<LeaderboardResponseItem>> GetPlayerCurrentRankingDataFromCache(LeaderboardCategory) {
        return CompletedTask(std::optional<LeaderboardResponseItem>());
    }

    void ResignGame(const LobbyData&, PlayerIdType) {}
};

} // namespace Corvanta
