#include "multiplayer/records/leaderboards/ResultMode.h"

#include "multiplayer/records/LobbyData.h"

namespace Corvanta {

using Lumora::Cloud::Shared::Application::VellowayLeaderboards::CorvantaGameMode;

CorvantaGameMode ResultModeOf(const LobbyData& lobby) {
    switch (lobby.LobbyRoomData.GameMode) {
    case GameModeType::Singleplayer: return CorvantaGameMode::SinglePlayer;
    case GameModeType::Multiplayer:
        if (lobby.IsOnlineWithFriends())
            return CorvantaGameMode::PlayWithFriends;
        return lobby.IsAsync() ? CorvantaGameMode::LimitedTimeAsync : CorvantaGameMode::OnlineMultiplayer;
    case GameModeType::PassAndPlay: return CorvantaGameMode::LocalPlay;
    default: return CorvantaGameMode::Unknown;
    }
}

} // namespace Corvanta
