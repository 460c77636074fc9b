#pragma once

#include "multiplayer/push/WebsocketClientProvider.h"
#include "multiplayer/push/WebsocketEvents.h"

#include <map>

namespace Corvanta::Plexor::Client::Websocket {

/// Writes everything that the client sends on the socket. Each task ends with the service's verdict on
/// its message, is false at once while there is no connection, and is cancelled by a drop.
class WebsocketOutboundMessageManager : public TaskOwner {
public:
    WebsocketOutboundMessageManager(WebsocketEvents& events, WebsocketClientProvider& clientProvider);

    Task<bool> JoinGroupAsync(const std::string& groupId);
    Task<bool> LeaveGroupAsync(const std::string& groupId);
    Task<bool> SendToGroupAsync(const std::string& groupId,
                                const ClientHeartbeat::ClientHeartbeatMessage& payload);
    Task<bool> SendEventToServer(const ClientHeartbeat::ClientHeartbeatMessage& payload);

private:
    Task<bool> SendGroupCommand(std::string_view type, std::string_view logName, const std::string& groupId);
    Task<bool> Send(Json::Value envelope, std::string description);
    void OnAckMessageReceived(const AckWebsocketMessage& ack);
    void ClearAcks();

    WebsocketEvents& m_WebsocketEvents;
    WebsocketClientProvider& m_WebsocketClientProvider;
    std::map<int, Promise<bool>> m_Acks;
    int m_Ack = 0; ///< The id of the next message. Every connection counts from 0.
};

} // namespace Corvanta::Plexor::Client::Websocket
