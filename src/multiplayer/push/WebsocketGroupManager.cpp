#include "multiplayer/push/WebsocketGroupManager.h"

#include "core/Log.h"
#include "core/data/Lists.h"

namespace Corvanta::Plexor::Client::Websocket {

WebsocketGroupManager::WebsocketGroupManager(WebsocketEvents& events,
                                             WebsocketOutboundMessageManager& outbound)
    : m_WebsocketEvents(events), m_WebsocketOutboundMessageManager(outbound) {
    events.OnWebsocketDisconnected.Add(this, &WebsocketGroupManager::LeaveGroupsOnDisconnect);
    events.OnWebsocketConnected.Add(this, &WebsocketGroupManager::RejoinGroups);
}

Task<bool> WebsocketGroupManager::JoinGroupAsync(std::string groupId) {
    if (groupId.empty() || !m_WebsocketEvents.IsWebsocketConnected())
        co_return false;
    co_return Contains(m_SubscribedGroups, groupId) || co_await Join(groupId);
}

Task<bool> WebsocketGroupManager::LeaveGroupAsync(std::string groupId) {
    if (groupId.empty() || !m_WebsocketEvents.IsWebsocketConnected())
        co_return false;
    if (!Contains(m_SubscribedGroups, groupId))
        co_return true;

    Log::Info("WebsocketGroupManager: Leaving Group: [" + groupId + "]");
    if (!co_await m_WebsocketOutboundMessageManager.LeaveGroupAsync(groupId))
        co_return false;
    Log::Info("WebsocketGroupManager: Left Group: [" + groupId + "]");
    std::erase(m_SubscribedGroups, groupId);
    m_WebsocketEvents.GroupLeft(groupId);
    co_return true;
}

Task<bool> WebsocketGroupManager::SendToGroupAsync(std::string groupId,
                                                   ClientHeartbeat::ClientHeartbeatMessage payload) {
    if (groupId.empty() || !m_WebsocketEvents.IsWebsocketConnected())
        co_return false;
    Log::Info("WebsocketGroupManager: SendToGroupAsync: [" + groupId + "]");
    co_return co_await m_WebsocketOutboundMessageManager.SendToGroupAsync(groupId, payload);
}

Task<bool> WebsocketGroupManager::Join(std::string groupId) {
    Log::Info("WebsocketGroupManager: Joining Group: [" + groupId + "]");
    if (!co_await m_WebsocketOutboundMessageManager.JoinGroupAsync(groupId))
        co_return false;
    Log::Info("WebsocketGroupManager: Joined Group: [" + groupId + "]");
    if (!Contains(m_SubscribedGroups, groupId))
        m_SubscribedGroups.push_back(groupId);
    m_WebsocketEvents.GroupJoined(groupId);
    co_return true;
}

// Another drop cancels this where it waits, and so leaves the group remembered.
Task<> WebsocketGroupManager::Rejoin(std::string groupId) {
    if (co_await Join(groupId))
        m_WebsocketEvents.OnGroupRejoined(groupId);
    else
        std::erase(m_SubscribedGroups, groupId);
}

void WebsocketGroupManager::RejoinGroups() {
    for (const auto& group : std::vector(m_SubscribedGroups))
        Rejoin(group);
}

void WebsocketGroupManager::LeaveGroupsOnDisconnect() {
    for (const auto& group : std::vector(m_SubscribedGroups))
        m_WebsocketEvents.GroupLeft(group);
}

} // namespace Corvanta::Plexor::Client::Websocket
