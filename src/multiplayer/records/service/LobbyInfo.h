#pragma once

#include "app/switches/RunningPlatform.h"
#include "core/data/JsonFwd.h"
#include "core/data/OrderedMap.h"
#include "core/time/DateTime.h"

#include <boost/json/value.hpp>

#include <string>
#include <vector>

namespace Corvanta::Plexor::Values::Lobby {

enum class LobbyVisibility { Unknown = -1, OpenToPublic, InviteOnly };
BOOST_DESCRIBE_ENUM(LobbyVisibility, Unknown, OpenToPublic, InviteOnly)

enum class LobbyState { Unknown = -1, WaitingForPlayers, GameInProgress, GameFinished };
BOOST_DESCRIBE_ENUM(LobbyState, Unknown, WaitingForPlayers, GameInProgress, GameFinished)

/// The members' seat records by user id.
using UserDataMap = OrderedMap<std::string, Json::Value>;

/// A lobby as the service keeps it. To the service, seat records and the game's set-up are just JSON
/// objects; a null one is absent.
struct LobbyInfo {
    static constexpr std::string_view kJsonType = "Plexor.Values.Lobby.LobbyInfo, Plexor.Client";

    std::string GameId;
    std::vector<std::string> UserIds;
    UserDataMap UserData;
    std::string LobbyOwnerId, LobbyRoomCode;
    Json::Value LobbyData;
    Lobby::LobbyVisibility LobbyVisibility{};
    Lobby::LobbyState LobbyState{};
    DateTime CreationTime;
    bool CrossPlayEnabled = false;
    RunningPlatform LobbyPlatform{};
    std::vector<std::string> ConnectedPlayers;
    /// Raised by each change of the record, so that of two copies the newer is known: 0 where the service
    /// numbers none.
    int64_t Revision = 0;

    void UpdateLobbyState(Lobby::LobbyState state) { LobbyState = state; }
    void UpdateLobbyData(Json::Value data) { LobbyData = std::move(data); }
    void UpdateUserData(UserDataMap data) { UserData = std::move(data); }

    /// A member who is already there keeps their place and gets the new record.
    void AddUser(const std::string& userId, Json::Value data);

    /// Tells whether there was any trace of the user.
    bool RemoveUser(std::string userId);

    bool LobbyOpenToAllPlatforms() const;
    bool CanJoinLobbyWithCrossPlaySettings(RunningPlatform platform, bool isCrossPlayEnabled) const;

    bool operator==(const LobbyInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(LobbyInfo, (),
                      (GameId, UserIds, UserData, LobbyOwnerId, LobbyRoomCode, LobbyData, LobbyVisibility,
                       LobbyState, CreationTime, CrossPlayEnabled, LobbyPlatform, ConnectedPlayers, Revision))

} // namespace Corvanta::Plexor::Values::Lobby

namespace Corvanta {
using Plexor::Values::Lobby::LobbyInfo;
using Plexor::Values::Lobby::LobbyState;
using Plexor::Values::Lobby::LobbyVisibility;
} // namespace Corvanta
