#include "multiplayer/push/presence/InboundHeartbeatManager.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "multiplayer/push/presence/ClientHeartbeatSettings.h"

namespace Corvanta::Plexor::Client::Websocket {

InboundHeartbeatManager::InboundHeartbeatManager(Internal::IFrameEvents& frames, WebsocketEvents& events,
                                                 IOnlineLobbyAdapter& lobbies)
    : m_WebsocketEvents(events), m_OnlineLobbyAdapter(lobbies) {
    using Self = InboundHeartbeatManager;
    frames.OnUpdate().Add(this, &Self::OnUpdate);
    events.OnGroupJoined.Add(this, &Self::OnGroupJoined);
    events.OnGroupLeft.Add(this, &Self::OnGroupLeft);
    events.OnLobbyInfoMessageReceived.Add(this, &Self::OnLobbyInfoMessageReceived);
    events.OnClientHeartbeatMessageReceived.Add(this, &Self::OnClientHeartbeatMessageReceived);
    events.OnPlayersConnectionToGameUpdatedEvent.Add(this, &Self::OnPlayersConnectionToGameUpdatedEvent);
}

// The peers of the game this client has moved on from are no news to the new one: they are forgotten
// without a word, rather than reported gone to a game they were never in.
void InboundHeartbeatManager::OnGroupJoined(const std::string& groupName) {
    StopWatching();
    m_GroupName = groupName;
    FetchLobby();
}

// Leaving an earlier game's group must not stop the watch over the current one.
void InboundHeartbeatManager::OnGroupLeft(const std::string& groupName) {
    if (groupName == m_GroupName)
        StopWatching();
}

void InboundHeartbeatManager::OnLobbyInfoMessageReceived(const LobbyInfo& lobby) {
    if (lobby.GameId != m_GroupName)
        return;
    Log::Info("InboundHeartbeatManager: OnLobbyInfoMessageReceived: Updating LobbyInfo [" + lobby.GameId +
              "] has been updated");
    GetStateOfLobby(lobby);
}

void InboundHeartbeatManager::OnClientHeartbeatMessageReceived(
    const ClientHeartbeat::ClientHeartbeatMessage& heartbeat) {
    if (heartbeat.GroupName != m_GroupName)
        return;
    m_LastUserHeartbeats[heartbeat.UserId] = Clock::SinceStartup();
    if (bool* isOnline = m_UserConnections.Find(heartbeat.UserId); isOnline && !*isOnline) {
        Log::Info("InboundHeartbeatManager: OnClientHeartbeatMessageReceived: Player [" + heartbeat.UserId +
                  "] is online");
        *isOnline = true;
        m_WebsocketEvents.OnPlayerConnected(heartbeat.UserId);
    }
}

void InboundHeartbeatManager::OnPlayersConnectionToGameUpdatedEvent(
    const PlayersConnectionToGameUpdatedEvent& update) {
    if (update.GameId != m_GroupName)
        return;
    Log::Info(fmt::format("InboundHeartbeatManager: OnPlayersConnectionToGameUpdatedEvent: Player [{0}] is "
                          "considered online? [{1}]",
                          update.UserId, update.PlayerConnectedToGame));
    if (m_LastUserHeartbeats.contains(update.UserId))
        return TakeTheServicesWord(update.UserId, update.PlayerConnectedToGame);
    if (update.PlayerConnectedToGame || m_UserConnections.contains(update.UserId))
        m_UserConnections[update.UserId] = update.PlayerConnectedToGame;
}

// A peer that has been heard is back only when it is heard again: the service counts a socket, which may be
// open at the menus or on a machine that sleeps. But a socket that the service saw close is the surest word
// that the peer has gone, and comes long before its heartbeats are missed on a slow link.
void InboundHeartbeatManager::TakeTheServicesWord(const std::string& userId, bool isConnected) {
    bool* isOnline = m_UserConnections.Find(userId);
    if (isConnected || !isOnline || !*isOnline)
        return;
    Log::Info("InboundHeartbeatManager: Player [" + userId + "] is gone, as the service says");
    *isOnline = false;
    m_WebsocketEvents.OnPlayerDisconnected(userId);
}

Task<> InboundHeartbeatManager::FetchLobby() {
    try {
        const auto reply = co_await m_OnlineLobbyAdapter.PlayerRequestsLobbyAsync({m_GroupName.value()});
        GetStateOfLobby(reply.LobbyInfo.value());
    } catch (const std::exception&) {
        StopWatching();
    }
}

void InboundHeartbeatManager::OnUpdate() {
    for (const auto& userId : m_UserConnections.Keys())
        Log::Catching([&] { ReportIfSilent(userId); });
}

void InboundHeartbeatManager::ReportIfSilent(const std::string& userId) {
    bool* isOnline = m_UserConnections.Find(userId);
    const TimeSpan* arrival = m_LastUserHeartbeats.Find(userId);
    if (!isOnline || !*isOnline || !arrival)
        return;
    const TimeSpan silence = Clock::SinceStartup() - *arrival;
    if (silence < ClientHeartbeatSettings::TimeSpanTilDisconnected)
        return;
    Log::Info(fmt::format("InboundHeartbeatManager: OnUpdate: Player [{0}] is now considered disconnected. "
                          "Last heartbeat time: [{1}]",
                          userId, Clock::UtcNow() - silence));
    *isOnline = false;
    m_WebsocketEvents.OnPlayerDisconnected(userId);
}

void InboundHeartbeatManager::GetStateOfLobby(const LobbyInfo& lobby) {
    for (const auto& userId : m_UserConnections.Keys()) {
        if (Contains(lobby.UserIds, userId))
            continue;
        Log::Info("InboundHeartbeatManager: GetStateOfLobby: Stop listening to heartbeats from [" + userId +
                  "]");
        m_UserConnections.erase(userId);
        m_LastUserHeartbeats.erase(userId);
        m_WebsocketEvents.OnPlayerDisconnected(userId);
    }
    for (const auto& userId : lobby.UserIds) {
        const bool isConnected = Contains(lobby.ConnectedPlayers, userId);
        if (m_LastUserHeartbeats.contains(userId))
            TakeTheServicesWord(userId, isConnected);
        else
            m_UserConnections[userId] = isConnected;
    }
}

void InboundHeartbeatManager::StopWatching() {
    StopAllTasks();
    m_GroupName.reset();
    m_UserConnections.clear();
    m_LastUserHeartbeats.clear();
}

} // namespace Corvanta::Plexor::Client::Websocket
