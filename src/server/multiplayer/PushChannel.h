#pragma once

#include "server/http/Router.h"
#include "server/hub/HubTokens.h"
#include "server/multiplayer/LobbyStore.h"

#include <map>
#include <set>

namespace Corvanta::Server {

/// The websockets on which players hear of their games. Each game has a group that only its members
/// may join. Nothing is sent before the change behind it is durable, and everything in order.
class PushChannel {
public:
    static constexpr const char* kSubprotocol = "json.webpubsub.azure.v1";

    PushChannel(Database& database, LobbyStore& store, HubTokens& hubTokens)
        : m_Database(database), m_Store(store), m_HubTokens(hubTokens) {}

    /// A ticket opens one socket, soon, as that user. A socket opened with a hub token's ticket lasts no
    /// longer than the token: once it has run out, the socket is closed at its next message.
    std::string IssueTicket(const std::string& userId, const std::string& hubToken = "");
    std::unique_ptr<ISocketHandler> Accept(const std::string& ticket);

    void PushEvent(const NetworkGameEvent& event);

    /// Those who are no longer members get this last push and leave the group.
    void PushLobby(const Lobby& lobby);
    void PushConnection(const std::string& gameId, const std::string& userId, bool isConnected);

    /// The lobby as players see it: nobody counts as connected whose socket is down.
    LobbyInfo ViewOf(const Lobby& lobby) const;

private:
    class Connection;

    struct Ticket {
        std::string UserId, HubToken;
        TimeSpan Expires;
    };

    void SendTo(const std::vector<Connection*>& connections, std::string text);
    std::vector<Connection*> Group(const std::string& gameId) const;
    void RemoveFromGroup(const std::string& gameId, const std::function<bool(const Connection*)>& matches);
    void CountSocket(const std::string& userId, int change);

    Database& m_Database;
    LobbyStore& m_Store;
    HubTokens& m_HubTokens;
    std::map<std::string, Ticket> m_Tickets;
    std::map<std::string, std::vector<Connection*>> m_Groups;
    std::map<std::string, int> m_SocketsByUser;
};

} // namespace Corvanta::Server
