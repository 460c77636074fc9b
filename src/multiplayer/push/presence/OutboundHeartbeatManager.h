#pragma once

#include "multiplayer/client/FrameEvents.h"
#include "multiplayer/push/WebsocketConnectionManager.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Tells the group joined last, and the service, once a second that this player is still there.
class OutboundHeartbeatManager : public TaskOwner {
public:
    OutboundHeartbeatManager(Internal::IFrameEvents& frames, WebsocketEvents& events,
                             WebsocketConnectionManager& connection,
                             WebsocketOutboundMessageManager& outbound);

private:
    void OnGroupJoined(const std::string& groupName);
    void OnGroupLeft(const std::string& groupName);
    /// Begins a heartbeat once one is due and the last one's acks have come.
    void OnUpdate();
    Task<> SendHeartbeat();
    Task<> Heartbeat();

    WebsocketEvents& m_WebsocketEvents;
    WebsocketConnectionManager& m_WebsocketConnectionManager;
    WebsocketOutboundMessageManager& m_WebsocketOutboundMessageManager;
    std::string m_GroupName;
    int m_HeartbeatCount = 0; ///< Runs on through reconnections and games.
    DateTime m_NextHeartBeat;
    bool m_SendingHeartbeat = false;
};

} // namespace Corvanta::Plexor::Client::Websocket
