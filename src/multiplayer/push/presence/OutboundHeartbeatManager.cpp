#include "multiplayer/push/presence/OutboundHeartbeatManager.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "multiplayer/client/PlexorLogger.h"
#include "multiplayer/push/presence/ClientHeartbeatSettings.h"

namespace Corvanta::Plexor::Client::Websocket {

OutboundHeartbeatManager::OutboundHeartbeatManager(Internal::IFrameEvents& frames, WebsocketEvents& events,
                                                   WebsocketConnectionManager& connection,
                                                   WebsocketOutboundMessageManager& outbound)
    : m_WebsocketEvents(events),
      m_WebsocketConnectionManager(connection),
      m_WebsocketOutboundMessageManager(outbound) {
    frames.OnUpdate().Add(this, &OutboundHeartbeatManager::OnUpdate);
    events.OnGroupJoined.Add(this, &OutboundHeartbeatManager::OnGroupJoined);
    events.OnGroupLeft.Add(this, &OutboundHeartbeatManager::OnGroupLeft);
}

// A new group hears from this player on the next frame, whatever was on its way to the last one.
void OutboundHeartbeatManager::OnGroupJoined(const std::string& groupName) {
    StopAllTasks();
    m_SendingHeartbeat = false;
    m_NextHeartBeat = {};
    m_GroupName = groupName;
}

// Leaving an earlier game's group must not make this player seem gone from the current one.
void OutboundHeartbeatManager::OnGroupLeft(const std::string& groupName) {
    if (groupName != m_GroupName)
        return;
    StopAllTasks();
    m_SendingHeartbeat = false;
    m_GroupName.clear();
}

// A heartbeat is due a second after the last began, but begins only once that one's acks have come: slow
// acks space them out rather than pile them up.
void OutboundHeartbeatManager::OnUpdate() {
    const DateTime now = Clock::UtcNow();
    if (!m_WebsocketEvents.IsWebsocketConnected() || m_GroupName.empty() || m_SendingHeartbeat ||
        now < m_NextHeartBeat)
        return;
    m_SendingHeartbeat = true;
    m_NextHeartBeat = now + TimeSpan::FromSeconds(ClientHeartbeatSettings::HEARTBEAT_INTERVAL_IN_SECONDS);
    SendHeartbeat();
}

Task<> OutboundHeartbeatManager::SendHeartbeat() {
    co_await Heartbeat();
    m_SendingHeartbeat = false;
}

Task<> OutboundHeartbeatManager::Heartbeat() {
    PlexorLogger::Log(fmt::format("OutboundHeartbeatManager: Heartbeat: [{0}]", m_HeartbeatCount));
    const ClientHeartbeat::ClientHeartbeatMessage heartbeat{m_WebsocketConnectionManager.ConnectedUserId(),
                                                            m_GroupName, m_HeartbeatCount++, Clock::UtcNow()};
    try {
        co_await m_WebsocketOutboundMessageManager.SendToGroupAsync(heartbeat.GroupName, heartbeat);
        co_await m_WebsocketOutboundMessageManager.SendEventToServer(heartbeat);
    } catch (const std::exception&) {
        // The next heartbeat makes up for this one.
    }
}

} // namespace Corvanta::Plexor::Client::Websocket
