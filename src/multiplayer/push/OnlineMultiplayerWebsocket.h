/*
 * Declares the online push channel as the game sees it, with connecting and groups left to other
 * objects. Its state has two sources: WebsocketEvents tells whether the channel is connected, and
 * the last system message supplies the ids, so the two need not change at the same moment.
 */
#pragma once

#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/push/WebsocketConnectionManager.h"

namespace Corvanta::Plexor::Client {

/// The one face that the push channel's pieces show to the rest of the game.
class OnlineMultiplayerWebsocket : public IOnlineMultiplayerWebsocket, public Tracked {
public:
    // All three are kept by reference and must outlive this object.
    OnlineMultiplayerWebsocket(Websocket::WebsocketConnectionManager& connection,
                               Websocket::WebsocketGroupManager& groups, Websocket::WebsocketEvents& events);

    Task<> ConnectToWebsocketAsync(std::string userId) override;
    Task<> DisconnectFromWebsocketAsync() override;
    Task<bool> JoinGroupAsync(std::string groupName) override;
    Task<bool> LeaveGroupAsync(std::string groupName) override;

    bool IsWebsocketConnected() const override { return m_WebsocketEvents.IsWebsocketConnected(); }
    // Holds no id until the service's "connected" message has arrived, even if
    // IsWebsocketConnected is already true.
    std::string ConnectionId() const override { return m_Connection.connectionId; }
    std::string ConnectedUserId() const override { return m_Connection.userId; }

private:
    void OnSystemWebsocketMessageReceived(const Websocket::SystemWebsocketMessage& message);

    Websocket::WebsocketConnectionManager& m_WebsocketConnectionManager;
    Websocket::WebsocketGroupManager& m_WebsocketGroupManager;
    Websocket::WebsocketEvents& m_WebsocketEvents;
    Websocket::SystemWebsocketMessage m_Connection; ///< The service's last word on it.
};

} // namespace Corvanta::Plexor::Client
