#pragma once

#include "multiplayer/client/FrameEvents.h"
#include "multiplayer/client/ILobbyAdapter.h"
#include "multiplayer/push/WebsocketEvents.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Watches the heartbeats in the group joined last, and reports who falls silent and who comes back.
/// A member who has never sent one is taken to be as the service says; one who has is gone when the service
/// says so, and back only when heard again.
class InboundHeartbeatManager : public TaskOwner {
public:
    InboundHeartbeatManager(Internal::IFrameEvents& frames, WebsocketEvents& events,
                            IOnlineLobbyAdapter& lobbies);

private:
    void OnGroupJoined(const std::string& groupName);
    void OnGroupLeft(const std::string& groupName);
    void OnLobbyInfoMessageReceived(const LobbyInfo& lobby);
    void OnClientHeartbeatMessageReceived(const ClientHeartbeat::ClientHeartbeatMessage& heartbeat);
    void OnPlayersConnectionToGameUpdatedEvent(const PlayersConnectionToGameUpdatedEvent& update);

    Task<> FetchLobby();
    /// Reports each member whose heartbeats have stopped.
    void OnUpdate();
    void ReportIfSilent(const std::string& userId);
    void TakeTheServicesWord(const std::string& userId, bool isConnected);
    void GetStateOfLobby(const LobbyInfo& lobby);
    void StopWatching();

    WebsocketEvents& m_WebsocketEvents;
    IOnlineLobbyAdapter& m_OnlineLobbyAdapter;
    std::optional<std::string> m_GroupName;
    OrderedMap<std::string, bool> m_UserConnections; ///< Whether each member counts as online.

    /// When each arrived. The time stamps in them are no use: a peer's clock may be anywhere.
    OrderedMap<std::string, TimeSpan> m_LastUserHeartbeats;
};

} // namespace Corvanta::Plexor::Client::Websocket
