#include "multiplayer/push/presence/OutboundHeartbeatManager.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "multiplayer/client/PlexorLogger.h"
#include "multiplayer/push/presence/ClientHeartbeatSettings.h"

namespace Corvanta::Plexor::Client::Websocket {

OutboundHeartbeatManager::OutboundHeartbeatManager(WebsocketEvents& events,
                                                   WebsocketConnectionManager& connection,
                                                   WebsocketOutboundMessageManager& outbound)
    : m_WebsocketConnectionManager(connection), m_WebsocketOutboundMessageManager(outbound) {
    events.OnGroupJoined.Add(this, &OutboundHeartbeatManager::OnGroupJoined);
    events.OnGroupLeft.Add(this, &OutboundHeartbeatManager::OnGroupLeft);
}

void OutboundHeartbeatManager::OnGroupJoined(const std::string& groupName) {
    StopAllTasks();
    m_GroupName = groupName;
    KeepBeating();
}

// Leaving an earlier game's group must not make this player seem gone from the current one.
void OutboundHeartbeatManager::OnGroupLeft(const std::string& groupName) {
    if (groupName == m_GroupName)
        StopAllTasks();
}

Task<> OutboundHeartbeatManager::KeepBeating() {
    co_await NextFrame();
    for (;;) {
        const Task<> interval =
            Delay(TimeSpan::FromSeconds(ClientHeartbeatSettings::HEARTBEAT_INTERVAL_IN_SECONDS));
        co_await Heartbeat();
        co_await interval;
    }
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
