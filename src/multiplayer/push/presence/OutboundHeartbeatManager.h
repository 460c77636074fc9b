#pragma once

#include "multiplayer/push/WebsocketConnectionManager.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Tells the group joined last, and the service, once a second that this player is still there.
class OutboundHeartbeatManager : public TaskOwner {
public:
    OutboundHeartbeatManager(WebsocketEvents& events, WebsocketConnectionManager& connection,
                             WebsocketOutboundMessageManager& outbound);

private:
    void OnGroupJoined(const std::string& groupName);
    void OnGroupLeft(const std::string& groupName);
    Task<> KeepBeating();
    Task<> Heartbeat();

    WebsocketConnectionManager& m_WebsocketConnectionManager;
    WebsocketOutboundMessageManager& m_WebsocketOutboundMessageManager;
    std::string m_GroupName;
    int m_HeartbeatCount = 0; ///< Runs on through reconnections and games.
};

} // namespace Corvanta::Plexor::Client::Websocket
