#pragma once

#include "multiplayer/client/IMultiplayerWebsocket.h"

#include <set>

namespace Corvanta::Plexor::Client {

/// The push channel of local games. It only keeps the books, so that its users need no special case.
class OfflineMultiplayerWebsocket : public IOfflineMultiplayerWebsocket, public TaskOwner {
public:
    Task<> ConnectToWebsocketAsync(std::string userId) override;
    Task<> DisconnectFromWebsocketAsync() override;

    Task<bool> JoinGroupAsync(std::string groupName) override;
    Task<bool> LeaveGroupAsync(std::string groupName) override;
    Task<bool> LeaveAllGroupsAsync();
    Task<> BroadcastMessageAsync(NetworkGameEvent event, TimeSpan delay) override;

    bool IsWebsocketConnected() const override { return m_ConnectedUserId.has_value(); }
    std::string ConnectionId() const override { return ""; }
    std::string ConnectedUserId() const override { return m_ConnectedUserId.value_or(""); }

private:
    std::optional<std::string> m_ConnectedUserId;
    std::set<std::string> m_SubscribedGroups;
};

} // namespace Corvanta::Plexor::Client
