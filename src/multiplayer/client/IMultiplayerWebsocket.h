#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "multiplayer/records/service/LobbyInfo.h"
#include "multiplayer/records/service/NetworkGameEvent.h"

namespace Corvanta::Plexor::Client {

/// The push channel as the game sees it. Every game has a group, named by its id.
class IMultiplayerWebsocket {
public:
    virtual ~IMultiplayerWebsocket() = default;

    Event<const NetworkGameEvent&> OnNetworkGameEventMessageReceived;
    Event<const LobbyInfo&> OnLobbyInfoMessageReceived;
    Event<> OnWebsocketConnected, OnWebsocketDisconnected;
    Event<const std::string&> OnPlayerConnected, OnPlayerDisconnected; ///< With the user id.

    /// Never fails: `IsWebsocketConnected` tells the outcome.
    virtual Task<> ConnectToWebsocketAsync(std::string userId) = 0;
    virtual Task<> DisconnectFromWebsocketAsync() = 0;

    /// False if refused or not connected; cancelled if the connection drops meanwhile.
    virtual Task<bool> JoinGroupAsync(std::string groupName) = 0;
    virtual Task<bool> LeaveGroupAsync(std::string groupName) = 0;

    virtual bool IsWebsocketConnected() const = 0;

    /// Empty until the service has told them, which is just after connecting.
    virtual std::string ConnectionId() const = 0;
    virtual std::string ConnectedUserId() const = 0;
};

/// Once connected, it reconnects by itself after a break, and also after a close frame while it is in
/// a game's group. It then joins its groups again.
class IOnlineMultiplayerWebsocket : public IMultiplayerWebsocket {
public:
    /// With the name of a group that was joined again. What was pushed in between is lost, so this is
    /// the moment to fetch it.
    Event<const std::string&> OnGroupRejoined;
};

class IOfflineMultiplayerWebsocket : public IMultiplayerWebsocket {
public:
    /// Delivers the event after the delay, if its game's group is joined.
    virtual Task<> BroadcastMessageAsync(NetworkGameEvent event, TimeSpan delay) = 0;
};

} // namespace Corvanta::Plexor::Client
