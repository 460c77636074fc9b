#pragma once

#include "core/Event.h"
#include "multiplayer/push/WebsocketMessages.h"
#include "multiplayer/records/service/LobbyInfo.h"
#include "multiplayer/records/service/NetworkGameEvent.h"
#include "multiplayer/records/service/PlayersConnectionToGameUpdatedEvent.h"

namespace Corvanta::Plexor::Client::Websocket {

using Values::PlayersConnectionToGameUpdatedEvent;

/// The hub through which the pieces of the push channel hear of one another.
class WebsocketEvents {
public:
    // What has arrived, once it is read and its sender checked.
    Event<const NetworkGameEvent&> OnNetworkGameEventMessageReceived;
    Event<const LobbyInfo&> OnLobbyInfoMessageReceived;
    Event<const PlayersConnectionToGameUpdatedEvent&> OnPlayersConnectionToGameUpdatedEvent;
    Event<const ClientHeartbeat::ClientHeartbeatMessage&> OnClientHeartbeatMessageReceived;
    Event<const SystemWebsocketMessage&> OnSystemWebsocketMessageReceived;
    Event<const AckWebsocketMessage&> OnAckWebsocketMessageReceived;

    Event<> OnWebsocketConnected, OnWebsocketDisconnected;
    Event<const std::string&> OnPlayerConnected, OnPlayerDisconnected;
    Event<const std::string&> OnGroupJoined, OnGroupLeft;
    Event<const std::string&> OnGroupRejoined; ///< Follows `OnGroupJoined` after a reconnection.

    /// Already has its new value when the handlers of a change run.
    bool IsWebsocketConnected() const { return m_IsWebsocketConnected; }

    // These log and raise. A handler's failure is logged too: it must not stop the channel.
    void WebsocketConnected();
    void WebsocketDisconnected();
    void GroupJoined(const std::string& groupName) const;
    void GroupLeft(const std::string& groupName) const;

private:
    bool m_IsWebsocketConnected = false;
};

} // namespace Corvanta::Plexor::Client::Websocket
