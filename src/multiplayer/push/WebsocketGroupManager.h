#pragma once

#include "multiplayer/push/WebsocketOutboundMessageManager.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Remembers the groups that this client is in, and joins them again after a reconnection. A group is
/// forgotten only when it is left or the service refuses it.
class WebsocketGroupManager : public TaskOwner {
public:
    WebsocketGroupManager(WebsocketEvents& events, WebsocketOutboundMessageManager& outbound);

    Task<bool> JoinGroupAsync(std::string groupId);
    Task<bool> LeaveGroupAsync(std::string groupId);

    /// Whether or not this client is in that group.
    Task<bool> SendToGroupAsync(std::string groupId, ClientHeartbeat::ClientHeartbeatMessage payload);

    bool HasGroups() const { return !m_SubscribedGroups.empty(); }

private:
    Task<bool> Join(std::string groupId);
    Task<> Rejoin(std::string groupId);
    void RejoinGroups();
    void LeaveGroupsOnDisconnect();

    WebsocketEvents& m_WebsocketEvents;
    WebsocketOutboundMessageManager& m_WebsocketOutboundMessageManager;
    std::vector<std::string> m_SubscribedGroups; ///< Oldest first, so that the latest is also rejoined last.
};

} // namespace Corvanta::Plexor::Client::Websocket
