/*
 * Builds a made-up lobby in memory by filling in the service's own lobby record and converting
 * that, so that the result takes the same form as a converted real one.
 */
#include "devtools/debugmanager/DebugHelper.h"

#include "core/data/Guid.h"
#include "core/data/Json.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/LobbyInfo.h"

namespace Corvanta::DebugHelper {

LobbyData GetDebugLobbyData(const std::string& name, const std::string& mapName) {
    namespace Lobby = Plexor::Values::Lobby;
    constexpr std::string_view kUser = "DebugUser";
    // One id serves as the member, the owner and the key of the member's data, and these must
    // agree for the lobby to be consistent. With one user and four seats, three seats stay open.
    const std::string user(kUser);
    const LobbyUserData member{.UserId = user,
                               .DisplayName = user,
                               .PlayerIdType = PlayerIdType::Player1,
                               .PlayerType = PlayerType::Human,
                               .AIPlayerType = AIPlayerType::Uninitialised,
                               .ColourId = "Red",
                               .CharacterId = "Default",
                               .CarriageId = "Default",
                               .LocomotiveId = "Default"};
    GameSetupInformation setup{.MapName = mapName,
                               .GameMode = GameModeType::Multiplayer,
                               .NumberOfPlayers = 4,
                               .TimerMode = GameSpeed::Blitz};
    // The name must be set before `Json::ToValue` below, because the lobby holds the setup as the
    // JSON made at that moment.
    setup.SetGameName(name);
    const Json::Options options{.WriteNulls = true};
    Lobby::LobbyInfo info{.GameId = Guid::New(),
                          .UserIds = {user},
                          .LobbyOwnerId = user,
                          .LobbyData = Json::ToValue(setup, options),
                          .LobbyVisibility = Lobby::LobbyVisibility::OpenToPublic,
                          .LobbyState = Lobby::LobbyState::WaitingForPlayers,
                          .CreationTime = Clock::UtcNow(),
                          .CrossPlayEnabled = true,
                          .LobbyPlatform = RunningPlatform::WindowsEditor};
    // The member's details are stored apart from `UserIds`, under the same id.
    info.UserData[user] = Json::ToValue(member, options);
    return LobbyData::FromLobbyInfo(info);
}

} // namespace Corvanta::DebugHelper
