#pragma once

#include "engine/net/WebSocket.h"
#include "multiplayer/push/WebsocketEvents.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Reads what arrives on the socket and raises it on the hub. Other players can send anything to a
/// group, so all that is believed of them is their own heartbeat.
class WebsocketMessageProcessor {
public:
    explicit WebsocketMessageProcessor(WebsocketEvents& events) : m_WebsocketEvents(events) {}

    /// Never throws: a message that cannot be read or handled is logged and dropped.
    void ProcessIncomingWebsocketMessage(const WebSocketMessage& message);

private:
    void ProcessIncomingJson(const std::string& text);
    void ProcessNewDataMessageReceived(const DataWebsocketMessage& message);
    void ProcessHeartbeat(const Json::Value& payload, const std::string& senderId);

    WebsocketEvents& m_WebsocketEvents;
};

} // namespace Corvanta::Plexor::Client::Websocket
