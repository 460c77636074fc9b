#pragma once

#include "core/data/Json.h"
#include "server/http/Router.h"
#include "server/hub/HubTokens.h"
#include "server/multiplayer/LobbyStore.h"

#include <map>
#include <set>

namespace Corvanta::Server {

/// The websockets on which players hear of their games. Each game has a group that only its members
/// may join. Nothing is sent before the change behind it is durable, and everything in order.
///
/// On a PostgreSQL store that several servers share, a socket may be held by any of them. Whatever a
/// server would push it tells every server, itself included, by a notice on `kNotices`, which is sent once
/// the change is committed, a lobby's in the order of its commits; each server listens on a connection of its
/// own and pushes to the sockets it holds what the notices name, so that sockets on different servers hear
/// changes made on different servers in one order: the lobby's events after the last it pushed, read from
/// their rows in their order, the lobby's record, a player's connection, a message relayed to the group.
/// Tickets and the sockets that are open are rows, so that a ticket from one server opens a socket on another
/// and a player counts as connected whichever server holds the socket. A server counts as up while its
/// listening connection is, which the others see in the database's list of sessions; when that connection
/// comes back after a drop, the server reads every lobby that it holds sockets for, so that nothing is
/// skipped. A notice is sent just after its commit, so a server that dies between the two tells nobody of its
/// last move: every server also looks, a few times a second, at how many events the games of its sockets
/// have, and pushes those that it has not heard of a while later.
class PushChannel {
public:
    static constexpr const char* kSubprotocol = "json.webpubsub.azure.v1";
    static constexpr const char* kNotices = "corvanta_push";
    /// A notice holds at most 8000 bytes; a relayed message longer than this goes in a row.
    static constexpr size_t kLongestNotice = 7000;

    PushChannel(Database& database, LobbyStore& store, HubTokens& hubTokens);
    ~PushChannel();

    /// A ticket opens one socket, soon, as that user. A socket opened with a hub token's ticket lasts no
    /// longer than the token: once it has run out, the socket is closed at its next message.
    std::string IssueTicket(const std::string& userId, const std::string& hubToken = "");
    std::unique_ptr<ISocketHandler> Accept(const std::string& ticket);

    void PushEvent(const NetworkGameEvent& event);

    /// Those who are no longer members get this last push and leave the group.
    void PushLobby(const Lobby& lobby);
    void PushConnection(const std::string& gameId, const std::string& userId, bool isConnected);

    /// The lobby as players see it: nobody counts as connected whose socket is down.
    LobbyInfo ViewOf(const Lobby& lobby);

private:
    class Connection;
    class Packer;

    struct Ticket {
        std::string UserId, HubTokenHash;
        DateTime Expires;
    };

    void SendTo(const std::vector<Connection*>& connections, std::string text);
    void SendNow(const std::vector<Connection*>& connections, std::string text);
    std::vector<Connection*> Group(const std::string& gameId) const;
    void Join(const std::string& gameId, Connection* connection);
    void RemoveFromGroup(const std::string& gameId, const std::function<bool(const Connection*)>& matches);
    void CountSocket(Connection& connection, int change);
    bool IsOnline(const std::string& userId);
    void Relay(const std::string& gameId, const Connection* sender, std::string text);

    // Across servers.
    void Tell(const Json::Object& notice);
    void OnNotice(const std::string& payload);
    /// Pushes the game's events that this server's sockets have yet to hear, up to `last`. `known` is
    /// the last, if this server has it at hand.
    void Deliver(const std::string& gameId, int last, const NetworkGameEvent* known);
    void DeliverLobby(const Lobby& lobby);
    void CatchUpAll();
    /// Pushes the events, and the lobbies' changes, that the store has had for a while without their
    /// notices.
    void CatchUpLate();
    /// How many changes of the lobby have been told by notices, on a PostgreSQL store.
    int64_t StoredLobbyChange(const std::string& gameId);

    Database& m_Database;
    LobbyStore& m_Store;
    HubTokens& m_HubTokens;
    const bool m_IsShared;
    /// The lanes of one SQLite file are all up while the process is: there a socket's row counts as long as
    /// it is there, and the rows of an earlier run go at start.
    const bool m_IsOneFile;
    const std::string m_ServerId;
    std::map<std::string, Ticket> m_Tickets;
    std::map<std::string, std::vector<Connection*>> m_Groups;
    /// For each group with sockets here, the number of the next event that they are to hear.
    std::map<std::string, int> m_NextEvent;
    /// For each group whose game had more events than were pushed here when last looked: that count, and
    /// since when it has been known. A notice on its way is given that long to come.
    struct Late {
        int64_t Count;
        TimeSpan Since;
    };
    std::map<std::string, Late> m_Late;
    /// On PostgreSQL, for each group with sockets here: the lobby's changes that they have heard of, and as
    /// for the events, those of which the store had more when last looked.
    std::map<std::string, int64_t> m_LobbyChange;
    std::map<std::string, Late> m_LateLobbies;
    std::map<std::string, int> m_SocketsByUser;
    std::map<std::string, Connection*> m_Sockets; ///< By their ids, for those that another server closes.
    /// On a shared store, by socket: pongs asked for and not yet sent. A notice can be missed while this
    /// server is not listening (as it starts, or after its listening connection dropped), so once it
    /// listens again it answers what is owed after the pushes it caught up on.
    std::map<std::string, int> m_PongsOwed;
    /// On a store of its own, where events are pushed as they are made.
    std::unique_ptr<Packer> m_Packer;
};

} // namespace Corvanta::Server
