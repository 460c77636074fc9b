/*
 * Notes who is connected and which groups were joined, all in memory, and raises the connection
 * events itself since there is no network to do so.
 */
#include "multiplayer/offline/OfflineMultiplayerWebsocket.h"

#include "core/async/Wait.h"

namespace Corvanta::Plexor::Client {

Task<> OfflineMultiplayerWebsocket::ConnectToWebsocketAsync(std::string userId) {
    // Set before the event is raised, so that listeners already see the channel as connected;
    // disconnecting clears it first for the same reason.
    m_ConnectedUserId = std::move(userId);
    OnWebsocketConnected();
    co_return;
}

Task<> OfflineMultiplayerWebsocket::DisconnectFromWebsocketAsync() {
    m_ConnectedUserId.reset();
    OnWebsocketDisconnected();
    co_await LeaveAllGroupsAsync();
    OnNetworkGameEventMessageReceived.Clear();
}

Task<bool> OfflineMultiplayerWebsocket::JoinGroupAsync(std::string groupName) {
    // An empty name is never stored, and the result tells the caller so.
    if (!groupName.empty())
        m_SubscribedGroups.insert(groupName);
    co_return !groupName.empty();
}

Task<bool> OfflineMultiplayerWebsocket::LeaveGroupAsync(std::string groupName) {
    // Leaving a group that was never joined still counts as success.
    m_SubscribedGroups.erase(groupName);
    co_return !groupName.empty();
}

Task<bool> OfflineMultiplayerWebsocket::LeaveAllGroupsAsync() {
    m_SubscribedGroups.clear();
    co_return true;
}

Task<> OfflineMultiplayerWebsocket::BroadcastMessageAsync(NetworkGameEvent event, TimeSpan delay) {
    // Groups are named by game id. A move for a game that was not joined is dropped at once,
    // without the delay.
    if (!m_SubscribedGroups.contains(event.GameId))
        co_return;
    co_await Delay(delay);
    OnNetworkGameEventMessageReceived(event);
}

} // namespace Corvanta::Plexor::Client
