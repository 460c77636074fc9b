/*
 * Joins the connection manager, the group manager and the channel's events behind one interface.
 * Requests go down to the two managers, while events come up through WebsocketEvents and are
 * raised again as this object's own. System messages stop here: they supply the connection and
 * user ids that the getters return.
 */
#include "multiplayer/push/OnlineMultiplayerWebsocket.h"

#include "core/Log.h"

namespace Corvanta::Plexor::Client {

using namespace Websocket;

OnlineMultiplayerWebsocket::OnlineMultiplayerWebsocket(WebsocketConnectionManager& connection,
                                                       WebsocketGroupManager& groups, WebsocketEvents& events)
    : m_WebsocketConnectionManager(connection), m_WebsocketGroupManager(groups), m_WebsocketEvents(events) {
    // `std::ref` ties the source to this object's event itself, so listeners that are added after
    // construction hear it too.
    const auto forward = [this](auto& from, auto& to) { from.Add(this, std::ref(to)); };
    forward(events.OnNetworkGameEventMessageReceived, OnNetworkGameEventMessageReceived);
    forward(events.OnLobbyInfoMessageReceived, OnLobbyInfoMessageReceived);
    forward(events.OnWebsocketConnected, OnWebsocketConnected);
    forward(events.OnWebsocketDisconnected, OnWebsocketDisconnected);
    forward(events.OnPlayerConnected, OnPlayerConnected);
    forward(events.OnPlayerDisconnected, OnPlayerDisconnected);
    forward(events.OnGroupRejoined, OnGroupRejoined);
    // Handled by a method and not forwarded, since this object keeps what the message says.
    events.OnSystemWebsocketMessageReceived.Add(
        this, &OnlineMultiplayerWebsocket::OnSystemWebsocketMessageReceived);
}

Task<> OnlineMultiplayerWebsocket::ConnectToWebsocketAsync(std::string userId) {
    // Without a user id no connection is tried, and the caller gets a finished task, not a
    // failure.
    if (userId.empty()) {
        Log::Info("OnlineMultiplayerWebsocket: ConnectToWebsocketAsync: UserId is null");
        return CompletedTask();
    }
    Log::Info("OnlineMultiplayerWebsocket: ConnectToWebsocketAsync: Connecting");
    return m_WebsocketConnectionManager.ConnectToWebsocketAsync(userId);
}

Task<> OnlineMultiplayerWebsocket::DisconnectFromWebsocketAsync() {
    Log::Info("OnlineMultiplayerWebsocket: DisconnectFromWebsocketAsync");
    // Cleared before the manager closes the connection, so the ids of the old one are gone without
    // waiting for word from the service.
    m_Connection = {};
    m_WebsocketConnectionManager.DisconnectFromWebsocket();
    return CompletedTask();
}

Task<bool> OnlineMultiplayerWebsocket::JoinGroupAsync(std::string groupName) {
    // An empty name is only logged here. The group manager still gets the call, and its answer is
    // the result.
    if (groupName.empty())
        Log::Info("OnlineMultiplayerWebsocket: JoinGroupAsync: GroupName is null");
    return m_WebsocketGroupManager.JoinGroupAsync(groupName);
}

Task<bool> OnlineMultiplayerWebsocket::LeaveGroupAsync(std::string groupName) {
    if (groupName.empty())
        Log::Info("OnlineMultiplayerWebsocket: LeaveGroupAsync: GroupName is null");
    return m_WebsocketGroupManager.LeaveGroupAsync(groupName);
}

void OnlineMultiplayerWebsocket::OnSystemWebsocketMessageReceived(const SystemWebsocketMessage& message) {
    Log::Info("OnlineMultiplayerWebsocket: _OnSystemWebsocketMessageReceived: Message: [" +
              Json::Write(message) + "]");
    // Only these two replace what is known of the connection; other system messages are just
    // logged. The whole message is taken over, so after "disconnected" the ids are those it
    // carried.
    if (message.event == "connected" || message.event == "disconnected")
        m_Connection = message;
}

} // namespace Corvanta::Plexor::Client
