#include "server/multiplayer/PushChannel.h"

#include "core/data/Bytes.h"
#include "core/data/Guid.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/PlayersConnectionToGameUpdatedEvent.h"
#include "server/http/QuietLog.h"
#include "server/storage/StoreNotices.h"

#include <pthread.h>

#include <climits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kTicketLifetime = TimeSpan::FromMinutes(1), kTokenCheckInterval = TimeSpan::FromMinutes(1),
                   kRelayLifetime = TimeSpan::FromMinutes(1);
constexpr int kSocketsPerAccount = 8;
constexpr const char* kPong = R"({"type":"pong"})";
constexpr int kMostPongsOwed = 16;

/// A push is its kind and its record as JSON, gzipped behind that text's length in four bytes, low first.
std::string ServerMessage(std::string_view kind, const Json::Value& record) {
    Json::Object payload{{"WebsocketMessageType", kind}};
    payload.insert(record.as_object().begin(), record.as_object().end());
    const std::string text = Json::Serialize(payload);
    const size_t size = text.size();
    const std::string length{char(size), char(size >> 8), char(size >> 16), char(size >> 24)};
    return Json::Serialize(Json::Object{{"type", "message"},
                                        {"from", "server"},
                                        {"dataType", "binary"},
                                        {"data", Bytes::ToBase64(length + Bytes::Gzip(text))}});
}

} // namespace

/// Packs pushes on a thread of its own while the groups that they wait for sync, so that the serving thread
/// does not: a push is sent only once its group is on disk. The thread that sends it (the syncing thread, or
/// the serving one) never waits for it: a text that is not packed yet when it is to be sent, that thread
/// packs itself, as a thread that is slow to be scheduled would otherwise hold up every move behind it.
/// Where the disk syncs on a thread of its own, that thread wakes the packing one as each sync begins, once
/// for the whole group, rather than the serving thread for every push.
class PushChannel::Packer {
public:
    class Text {
    public:
        explicit Text(std::function<std::string()> pack) : m_Pack(std::move(pack)) {}

        /// By the thread that sends it: the text, packed here unless it is packed already.
        std::shared_ptr<const std::string> Get() {
            {
                const std::scoped_lock lock(m_Mutex);
                if (m_Text)
                    return m_Text;
                m_IsDropped = true;
            }
            return std::make_shared<const std::string>(m_Pack());
        }

        /// On the packing thread, unless the sending thread has not waited for it.
        void Pack() {
            {
                const std::scoped_lock lock(m_Mutex);
                if (m_IsDropped)
                    return;
            }
            auto text = std::make_shared<const std::string>(m_Pack());
            const std::scoped_lock lock(m_Mutex);
            m_Text = std::move(text);
        }

    private:
        /// Touches nothing but what it holds, so both threads may run it.
        const std::function<std::string()> m_Pack;
        std::mutex m_Mutex;
        bool m_IsDropped = false;
        std::shared_ptr<const std::string> m_Text;
    };

    /// Woken by `database`'s syncing thread if it has one, and otherwise by each push added.
    explicit Packer(Database& database)
        : m_Thread([this](std::stop_token stop) {
              pthread_setname_np(pthread_self(), "packing");
              for (;;) {
                  std::shared_ptr<Text> text;
                  {
                      std::unique_lock lock(m_Mutex);
                      if (!m_Wake.wait(lock, stop, [&] { return !m_Queue.empty(); }))
                          return;
                      text = std::move(m_Queue.front());
                      m_Queue.pop_front();
                  }
                  QuietLog::Catching([&] { text->Pack(); });
              }
          }),
          m_Database(database),
          m_IsWokenBySync(database.WhileSyncing([this] { m_Wake.notify_one(); })) {}

    ~Packer() { m_Database.WhileSyncing({}); }

    /// `pack` must touch nothing but what it holds.
    std::shared_ptr<Text> Add(std::function<std::string()> pack) {
        auto text = std::make_shared<Text>(std::move(pack));
        {
            const std::scoped_lock lock(m_Mutex);
            // Past this the serving thread packs the rest itself, as each is sent.
            if (m_Queue.size() < kMostQueued)
                m_Queue.push_back(text);
        }
        if (!m_IsWokenBySync)
            m_Wake.notify_one();
        return text;
    }

private:
    static constexpr size_t kMostQueued = 4096;
    std::mutex m_Mutex;
    std::condition_variable_any m_Wake;
    std::deque<std::shared_ptr<Text>> m_Queue;
    std::jthread m_Thread;
    Database& m_Database;
    const bool m_IsWokenBySync;
};

namespace {

std::string TextOf(const Json::Object& message, std::string_view name) {
    const auto* value = message.if_contains(name);
    return value && value->is_string() ? std::string(value->get_string()) : "";
}

} // namespace

class PushChannel::Connection : public ISocketHandler {
public:
    Connection(PushChannel& channel, std::string userId, std::string hubTokenHash)
        : UserId(std::move(userId)), m_Channel(channel), m_HubTokenHash(std::move(hubTokenHash)) {}

    ~Connection() override {
        for (const auto& group : std::set(m_Joined))
            Leave(group);
        if (m_IsOpen)
            QuietLog::Catching([&] { m_Channel.CountSocket(*this, -1); });
    }

    const std::string& Account() const override { return UserId; }

    void OnOpen(std::weak_ptr<ISocket> socket) override {
        Socket = std::move(socket);
        m_IsOpen = true;
        Send({{"type", "system"}, {"event", "connected"}, {"userId", UserId}, {"connectionId", Id}});
        m_Channel.CountSocket(*this, +1);
    }

    void OnText(std::string_view text) override {
        if (!IsTokenLive()) {
            Close();
            return;
        }
        Json::Object message;
        try {
            message = Json::Read<Json::Object>(text);
        } catch (const Json::Exception&) {
            return;
        }

        const std::string type = TextOf(message, "type");
        if (type == "joinGroup")
            OnJoin(message);
        else if (type == "leaveGroup")
            OnLeave(message);
        else if (type == "sendToGroup")
            OnSendToGroup(message);
        else if (type == "event")
            Acknowledge(message, true);
        else if (type == "ping")
            Pong();
    }

    void Close() {
        if (const auto open = Socket.lock())
            open->Close();
    }

    const std::string UserId, Id = Guid::New();
    std::weak_ptr<ISocket> Socket;

private:
    /// Asked of the store at most once a minute, since every heartbeat comes here.
    bool IsTokenLive() {
        if (m_HubTokenHash.empty())
            return true;
        const TimeSpan now = Clock::SinceStartup();
        if (m_IsTokenLive && now < m_NextTokenCheck)
            return true;
        m_NextTokenCheck = now + kTokenCheckInterval;
        return m_IsTokenLive = m_Channel.m_HubTokens.IsHashLive(m_HubTokenHash);
    }

    void OnJoin(const Json::Object& message) {
        const std::string group = TextOf(message, "group");
        const auto lobby = m_Channel.m_Store.Find(group);
        if (!lobby || !lobby->IsMember(UserId))
            return Acknowledge(message, false);

        m_Channel.Join(group, this);
        m_Joined.insert(group);
        Acknowledge(message, true);
        // Nothing else makes up for a lobby push that was missed during a drop.
        Reply(ServerMessage("LobbyInfo", Json::ToValue(m_Channel.ViewOf(*lobby))));
    }

    void OnLeave(const Json::Object& message) {
        Leave(TextOf(message, "group"));
        Acknowledge(message, true);
    }

    void OnSendToGroup(Json::Object& message) {
        const std::string group = TextOf(message, "group"), dataType = TextOf(message, "dataType");
        const bool isMember = m_Joined.contains(group);
        if (isMember) {
            const Json::Object relayed{{"type", "message"},
                                       {"from", "group"},
                                       {"fromUserId", UserId},
                                       {"group", group},
                                       {"dataType", dataType.empty() ? "json" : dataType},
                                       {"data", message["data"]}};
            m_Channel.Relay(group, message["noEcho"] == true ? this : nullptr, Json::Serialize(relayed));
        }
        Acknowledge(message, isMember);
    }

    void Leave(const std::string& group) {
        m_Channel.RemoveFromGroup(group, [this](const Connection* member) { return member == this; });
        m_Joined.erase(group);
    }

    void Acknowledge(const Json::Object& message, bool isAllowed) {
        const auto* ackId = message.if_contains("ackId");
        if (!ackId || !ackId->is_number())
            return;
        Json::Object ack{{"type", "ack"}, {"ackId", *ackId}, {"success", isAllowed}};
        if (!isAllowed)
            ack["error"] =
                Json::Object{{"name", "Forbidden"}, {"message", "Only a game's members may use its group"}};
        Send(ack);
    }

    void Send(const Json::Object& message) { Reply(Json::Serialize(message)); }

    /// On a shared store through the notices, so that the pong follows the pushes of every change answered
    /// before the ping, as it does here.
    void Pong() {
        if (!m_Channel.m_IsShared)
            return Reply(kPong);
        // Beyond a few, a socket that pings faster than it is answered is not owed more.
        if (int& owed = m_Channel.m_PongsOwed[Id]; owed < kMostPongsOwed)
            ++owed;
        if (m_Channel.m_Database.Notices().IsListening())
            m_Channel.Tell({{"Kind", "Pong"}, {"Socket", Id}});
    }

    /// Unlike a push, an answer to this connection is owed even if somebody's write fails meanwhile.
    void Reply(std::string text) {
        m_Channel.m_Database.AfterCommit(
            [socket = Socket, text = std::make_shared<const std::string>(std::move(text))](bool) {
                if (const auto open = socket.lock())
                    open->Send(text);
            },
            Database::Runs::Anywhere);
    }

    PushChannel& m_Channel;
    const std::string m_HubTokenHash;
    TimeSpan m_NextTokenCheck;
    bool m_IsTokenLive = true;
    std::set<std::string> m_Joined;
    bool m_IsOpen = false;
};

PushChannel::PushChannel(Database& database, LobbyStore& store, HubTokens& hubTokens)
    : m_Database(database),
      m_Store(store),
      m_HubTokens(hubTokens),
      m_IsShared(database.Engine().IsShared()),
      m_IsOneFile(m_IsShared && !database.Location().IsPostgres()),
      m_ServerId(database.Notices().ServerId()),
      m_Packer(m_IsShared ? nullptr : std::make_unique<Packer>(database)) {
    // Kept on SQLite too, so that a household's store has every table that a shared one has.
    database.Write("CREATE TABLE IF NOT EXISTS push_tickets (hash TEXT PRIMARY KEY, user_id TEXT NOT NULL, "
                   "token_hash TEXT NOT NULL, expires INTEGER NOT NULL)");
    database.Write("CREATE TABLE IF NOT EXISTS push_sockets (id TEXT PRIMARY KEY, server_id TEXT NOT NULL, "
                   "user_id TEXT NOT NULL, opened INTEGER NOT NULL)");
    database.Write("CREATE INDEX IF NOT EXISTS push_sockets_by_user ON push_sockets (user_id)");
    database.Write("CREATE TABLE IF NOT EXISTS push_relays (id TEXT PRIMARY KEY, text TEXT NOT NULL, "
                   "created INTEGER NOT NULL)");
    if (!m_IsShared)
        return;
    // No lane holds a socket yet.
    if (m_IsOneFile)
        database.Write("DELETE FROM push_sockets");
    else
        database.Write("CREATE TABLE IF NOT EXISTS lobby_changes (game_id TEXT PRIMARY KEY, number INTEGER "
                       "NOT NULL)");
    database.AddSweep([this] {
        const int64_t now = Clock::UtcNow().Ticks;
        m_Database.Write("DELETE FROM push_tickets WHERE expires <= ?", {now});
        m_Database.Write("DELETE FROM push_relays WHERE created <= ?", {now - kRelayLifetime.Ticks});
        if (m_IsOneFile)
            return;
        m_Database.Write(
            "DELETE FROM lobby_changes WHERE NOT EXISTS (SELECT 1 FROM lobbies WHERE lobbies.game_id = "
            "lobby_changes.game_id)");
        // Those of a server that is gone, whose listening connection the database no longer has.
        m_Database.Write("DELETE FROM push_sockets WHERE server_id != ? AND server_id NOT IN (SELECT "
                         "application_name FROM pg_stat_activity)",
                         {m_ServerId});
    });
    database.Notices().On(kNotices, [this](const std::string& payload) { OnNotice(payload); });
    // Whatever came while nobody listened is read again.
    database.Notices().OnListening([this] { CatchUpAll(); });
    database.Notices().OnLate([this] { CatchUpLate(); });
}

std::string PushChannel::IssueTicket(const std::string& userId, const std::string& hubToken) {
    const std::string ticket = Bytes::ToHex(Bytes::Random(32));
    const std::string tokenHash = hubToken.empty() ? "" : HubTokens::HashOf(hubToken);
    const DateTime expires = Clock::UtcNow() + kTicketLifetime;
    if (m_IsShared) {
        // Only a hash is kept, as of a hub token: the ticket itself is a secret.
        m_Database.Write("INSERT INTO push_tickets VALUES (?, ?, ?, ?)",
                         {HubTokens::HashOf(ticket), userId, tokenHash, expires.Ticks});
        return ticket;
    }
    const DateTime now = Clock::UtcNow();
    std::erase_if(m_Tickets, [&](const auto& entry) { return entry.second.Expires <= now; });
    m_Tickets[ticket] = {userId, tokenHash, expires};
    return ticket;
}

std::unique_ptr<ISocketHandler> PushChannel::Accept(const std::string& ticket) {
    std::optional<Ticket> taken;
    if (m_IsShared) {
        // Whichever server deletes the row has it; another that tries at once finds it gone.
        const auto rows = m_Database.Write(
            "DELETE FROM push_tickets WHERE hash = ? RETURNING json_array(user_id, token_hash, expires)",
            {HubTokens::HashOf(ticket)});
        if (!rows.empty()) {
            const auto fields = Json::Parse(rows.front()).as_array();
            taken = Ticket{std::string(fields.at(0).as_string()), std::string(fields.at(1).as_string()),
                           DateTime{fields.at(2).to_number<int64_t>()}};
        }
    } else if (auto entry = m_Tickets.extract(ticket))
        taken = std::move(entry.mapped());
    if (!taken || taken->Expires <= Clock::UtcNow())
        throw Refusal(Status::Unauthorized, "The ticket is unknown, used or too old");
    return std::make_unique<Connection>(*this, taken->UserId, taken->HubTokenHash);
}

PushChannel::~PushChannel() = default;

void PushChannel::PushEvent(const NetworkGameEvent& event) {
    if (!m_IsShared) {
        const auto connections = Group(event.GameId);
        if (connections.empty())
            return;
        const auto text =
            m_Packer->Add([event] { return ServerMessage("NetworkGameEvent", Json::ToValue(event)); });
        // Sent by whichever thread learns that the move is on disk; a text packs on either.
        m_Database.AfterCommit(
            [sockets = Transform(connections, &Connection::Socket), text](bool isDurable) {
                if (!isDurable)
                    return;
                const auto packed = text->Get();
                for (const auto& socket : sockets)
                    if (const auto open = socket.lock())
                        open->Send(packed);
            },
            Database::Runs::Anywhere);
        return;
    }
    Json::Object notice{{"Kind", "Event"}, {"Game", event.GameId}, {"Event", event.EventId}};
    // The event itself if it fits, so that no server need read it back.
    if (std::string record = Json::Serialize(Json::ToValue(event)); record.size() <= kLongestNotice)
        notice["Record"] = Json::Parse(record);
    Tell(std::move(notice));
}

void PushChannel::PushLobby(const Lobby& lobby) {
    if (m_IsShared) {
        // The record itself if it fits, so that every server pushes what this one did, in its turn.
        std::string record = Json::Serialize(Json::ToValue(lobby));
        Json::Object notice{{"Kind", "Lobby"}, {"Game", lobby.Info.GameId}};
        if (record.size() <= kLongestNotice)
            notice["Lobby"] = Json::Parse(record);
        // Counted, so that a change whose notice was lost with its server is found by the others' looks.
        if (!m_IsOneFile)
            notice["Change"] = std::stoll(
                m_Database
                    .Write(
                        "INSERT INTO lobby_changes VALUES (?, 1) ON CONFLICT (game_id) DO UPDATE SET number "
                        "= lobby_changes.number + 1 RETURNING number",
                        {lobby.Info.GameId})
                    .at(0));
        return Tell(std::move(notice));
    }
    SendTo(Group(lobby.Info.GameId), ServerMessage("LobbyInfo", Json::ToValue(ViewOf(lobby))));
    m_Database.AfterCommit([this, lobby](bool isDurable) {
        if (isDurable)
            RemoveFromGroup(lobby.Info.GameId, [&](const Connection* member) {
                return !lobby.IsMember(member->UserId) &&
                       !m_Store.IsMember(lobby.Info.GameId, member->UserId).value_or(false);
            });
    });
}

void PushChannel::PushConnection(const std::string& gameId, const std::string& userId, bool isConnected) {
    if (m_IsShared)
        return Tell(
            {{"Kind", "Connection"}, {"Game", gameId}, {"User", userId}, {"IsConnected", isConnected}});
    const Plexor::Values::PlayersConnectionToGameUpdatedEvent update{userId, gameId, isConnected};
    SendTo(Group(gameId), ServerMessage("PlayerConnectionToGameUpdated", Json::ToValue(update)));
}

LobbyInfo PushChannel::ViewOf(const Lobby& lobby) {
    LobbyInfo view = lobby.Info;
    if (view.ConnectedPlayers.empty())
        return view;
    if (!m_IsShared) {
        std::erase_if(view.ConnectedPlayers,
                      [&](const std::string& userId) { return !m_SocketsByUser.contains(userId); });
        return view;
    }
    const std::string players = Json::Serialize(Json::ToValue(view.ConnectedPlayers));
    const auto online =
        m_IsOneFile
            ? m_Database.Read("SELECT DISTINCT user_id FROM push_sockets WHERE user_id IN (SELECT value FROM "
                              "json_each(?))",
                              {players})
            : m_Database.Read(
                  "SELECT DISTINCT user_id FROM push_sockets WHERE user_id IN (SELECT value FROM "
                  "json_each(?)) "
                  "AND (server_id = ? OR server_id IN (SELECT application_name FROM pg_stat_activity))",
                  {players, m_ServerId});
    std::erase_if(view.ConnectedPlayers,
                  [&](const std::string& userId) { return !Contains(online, userId); });
    return view;
}

void PushChannel::SendTo(const std::vector<Connection*>& connections, std::string text) {
    m_Database.AfterCommit(
        [sockets = Transform(connections, &Connection::Socket),
         text = std::make_shared<const std::string>(std::move(text))](bool isDurable) {
            for (const auto& socket : sockets)
                if (const auto open = socket.lock(); open && isDurable)
                    open->Send(text);
        },
        Database::Runs::Anywhere);
}

void PushChannel::SendNow(const std::vector<Connection*>& connections, std::string text) {
    const auto shared = std::make_shared<const std::string>(std::move(text));
    for (const Connection* connection : connections)
        if (const auto open = connection->Socket.lock())
            open->Send(shared);
}

std::vector<PushChannel::Connection*> PushChannel::Group(const std::string& gameId) const {
    const auto group = m_Groups.find(gameId);
    return group == m_Groups.end() ? std::vector<Connection*>() : group->second;
}

void PushChannel::Join(const std::string& gameId, Connection* connection) {
    auto& members = m_Groups[gameId];
    if (Contains(members, connection))
        return;
    members.push_back(connection);
    // The socket asks for what came before; pushes start after the newest that is committed now.
    if (m_IsShared && !m_NextEvent.contains(gameId)) {
        m_NextEvent[gameId] = m_Store.EventCount(gameId);
        if (!m_IsOneFile)
            m_LobbyChange[gameId] = StoredLobbyChange(gameId);
    }
}

int64_t PushChannel::StoredLobbyChange(const std::string& gameId) {
    const auto rows = m_Database.Read("SELECT number FROM lobby_changes WHERE game_id = ?", {gameId});
    return rows.empty() ? 0 : std::stoll(rows.front());
}

void PushChannel::RemoveFromGroup(const std::string& gameId,
                                  const std::function<bool(const Connection*)>& matches) {
    auto& members = m_Groups[gameId];
    std::erase_if(members, matches);
    if (members.empty()) {
        m_Groups.erase(gameId);
        m_NextEvent.erase(gameId);
        m_LobbyChange.erase(gameId);
    }
}

void PushChannel::Relay(const std::string& gameId, const Connection* sender, std::string text) {
    if (m_IsShared) {
        Json::Object notice{{"Kind", "Relay"}, {"Game", gameId}, {"Except", sender ? sender->Id : ""}};
        if (text.size() <= kLongestNotice)
            notice["Text"] = text;
        else {
            const std::string row = Guid::New();
            m_Database.Write("INSERT INTO push_relays VALUES (?, ?, ?)", {row, text, Clock::UtcNow().Ticks});
            notice["Row"] = row;
        }
        return Tell(std::move(notice));
    }
    auto recipients = Group(gameId);
    std::erase(recipients, sender);
    SendTo(recipients, std::move(text));
}

bool PushChannel::IsOnline(const std::string& userId) {
    if (!m_IsShared)
        return m_SocketsByUser.contains(userId);
    if (m_IsOneFile)
        return !m_Database.Read("SELECT id FROM push_sockets WHERE user_id = ? LIMIT 1", {userId}).empty();
    return !m_Database
                .Read("SELECT id FROM push_sockets WHERE user_id = ? AND (server_id = ? OR server_id IN "
                      "(SELECT "
                      "application_name FROM pg_stat_activity)) LIMIT 1",
                      {userId, m_ServerId})
                .empty();
}

void PushChannel::CountSocket(Connection& connection, int change) {
    const std::string& userId = connection.UserId;
    const bool wasOnline = IsOnline(userId);
    if (change > 0)
        m_Sockets[connection.Id] = &connection;
    else {
        m_Sockets.erase(connection.Id);
        m_PongsOwed.erase(connection.Id);
    }
    if (!m_IsShared) {
        if ((m_SocketsByUser[userId] += change) <= 0)
            m_SocketsByUser.erase(userId);
    } else if (change > 0) {
        // By the database's clock, which all servers share; on one file, in the order of the write turns.
        if (m_IsOneFile)
            m_Database.Write("INSERT INTO push_sockets SELECT ?, ?, ?, coalesce(max(opened), 0) + 1 FROM "
                             "push_sockets",
                             {connection.Id, m_ServerId, userId});
        else
            m_Database.Write(
                "INSERT INTO push_sockets VALUES (?, ?, ?, CAST(extract(epoch FROM clock_timestamp()) * "
                "1000000 AS BIGINT))",
                {connection.Id, m_ServerId, userId});
        // An account's oldest sockets make room for its newest, whichever server holds them.
        const auto beyond =
            m_IsOneFile ? m_Database.Read(
                              "SELECT json_array(id, server_id) FROM push_sockets WHERE user_id = ? ORDER BY "
                              "opened DESC, id LIMIT 100 OFFSET ?",
                              {userId, int64_t(kSocketsPerAccount)})
                        : m_Database.Read("SELECT json_array(id, server_id) FROM push_sockets WHERE user_id "
                                          "= ? AND (server_id = ? "
                                          "OR server_id IN (SELECT application_name FROM pg_stat_activity)) "
                                          "ORDER BY opened DESC, "
                                          "id LIMIT 100 OFFSET ?",
                                          {userId, m_ServerId, int64_t(kSocketsPerAccount)});
        for (const std::string& row : beyond) {
            const auto fields = Json::Parse(row).as_array();
            const std::string id(fields.at(0).as_string()), server(fields.at(1).as_string());
            if (server != m_ServerId)
                Tell({{"Kind", "Close"}, {"Socket", id}});
            else if (const auto local = m_Sockets.find(id); local != m_Sockets.end())
                local->second->Close();
        }
    } else
        m_Database.Write("DELETE FROM push_sockets WHERE id = ?", {connection.Id});
    const bool isOnline = change > 0 || IsOnline(userId);
    if (isOnline == wasOnline)
        return;
    for (const Lobby& lobby : m_Store.OfMember(userId))
        if (Contains(lobby.Info.ConnectedPlayers, userId))
            PushConnection(lobby.Info.GameId, userId, isOnline);
}

void PushChannel::Tell(const Json::Object& notice) {
    m_Database.Notify(kNotices, Json::Serialize(notice));
}

void PushChannel::OnNotice(const std::string& payload) {
    const auto notice = Json::Read<Json::Object>(payload);
    const std::string kind = TextOf(notice, "Kind"), gameId = TextOf(notice, "Game");
    if (kind == "Close") {
        if (const auto socket = m_Sockets.find(TextOf(notice, "Socket")); socket != m_Sockets.end())
            socket->second->Close();
        return;
    }
    if (kind == "Pong") {
        const std::string socketId = TextOf(notice, "Socket");
        const auto owed = m_PongsOwed.find(socketId);
        const auto socket = m_Sockets.find(socketId);
        // None is owed if it was sent on catching up, after this notice was thought lost.
        if (owed == m_PongsOwed.end() || socket == m_Sockets.end())
            return;
        if (--owed->second == 0)
            m_PongsOwed.erase(owed);
        SendNow({socket->second}, kPong);
        return;
    }
    if (!m_Groups.contains(gameId))
        return;
    if (kind == "Event") {
        const auto* record = notice.if_contains("Record");
        const auto event = record ? std::optional(Json::FromValue<NetworkGameEvent>(*record)) : std::nullopt;
        Deliver(gameId, int(notice.at("Event").to_number<int64_t>()), event ? &*event : nullptr);
    } else if (kind == "Lobby") {
        if (const auto* change = notice.if_contains("Change")) {
            int64_t& known = m_LobbyChange[gameId];
            known = std::max(known, change->to_number<int64_t>());
        }
        if (const auto* record = notice.if_contains("Lobby"))
            DeliverLobby(Json::FromValue<Lobby>(*record));
        else if (const auto lobby = m_Store.Find(gameId))
            DeliverLobby(*lobby);
    } else if (kind == "Connection") {
        const Plexor::Values::PlayersConnectionToGameUpdatedEvent update{TextOf(notice, "User"), gameId,
                                                                         notice.at("IsConnected").as_bool()};
        SendNow(Group(gameId), ServerMessage("PlayerConnectionToGameUpdated", Json::ToValue(update)));
    } else if (kind == "Relay") {
        std::string text = TextOf(notice, "Text");
        if (text.empty()) {
            const auto rows =
                m_Database.Read("SELECT text FROM push_relays WHERE id = ?", {TextOf(notice, "Row")});
            if (rows.empty())
                return;
            text = rows.front();
        }
        auto recipients = Group(gameId);
        std::erase_if(recipients,
                      [&](const Connection* member) { return member->Id == TextOf(notice, "Except"); });
        SendNow(recipients, std::move(text));
    }
}

void PushChannel::Deliver(const std::string& gameId, int last, const NetworkGameEvent* known) {
    const auto next = m_NextEvent.find(gameId);
    if (next == m_NextEvent.end() || next->second > last)
        return;
    const auto events =
        known && next->second == last ? std::vector{*known} : m_Store.Events(gameId, next->second, last);
    const auto group = Group(gameId);
    for (const NetworkGameEvent& event : events) {
        SendNow(group, ServerMessage("NetworkGameEvent", Json::ToValue(event)));
        next->second = event.EventId + 1;
    }
}

void PushChannel::DeliverLobby(const Lobby& lobby) {
    const std::string& gameId = lobby.Info.GameId;
    SendNow(Group(gameId), ServerMessage("LobbyInfo", Json::ToValue(ViewOf(lobby))));
    RemoveFromGroup(gameId, [&](const Connection* member) { return !lobby.IsMember(member->UserId); });
}

void PushChannel::CatchUpLate() {
    if (m_NextEvent.empty())
        return m_Late.clear();
    Json::Array games;
    for (const auto& [gameId, next] : m_NextEvent)
        games.emplace_back(gameId);
    // One look for them all, by each game's last event and its lobby's count of changes.
    const auto rows = m_Database.Read(
        "SELECT json_array(value, (SELECT coalesce(max(event_id) + 1, 0) FROM game_events WHERE game_id = "
        "value), (SELECT coalesce(max(number), 0) FROM lobby_changes WHERE game_id = value)) FROM "
        "json_each(?)",
        {Json::Serialize(games)});
    const TimeSpan now = Clock::SinceStartup();
    std::map<std::string, Late> late, lateLobbies;
    // What was known before and has yet to come is pushed; what is new is given its time.
    const auto isOverdue = [&](std::map<std::string, Late>& known, std::map<std::string, Late>& stillLate,
                               const std::string& gameId, int64_t count, int64_t heard) {
        if (count <= heard)
            return false;
        if (const auto before = known.find(gameId); before != known.end() && before->second.Count > heard) {
            if (now - before->second.Since >= StoreNotices::kLateEvery)
                return true;
            stillLate.insert(*before);
        } else
            stillLate[gameId] = {count, now};
        return false;
    };
    for (const std::string& row : rows) {
        const auto fields = Json::Parse(row).as_array();
        const std::string gameId(fields.at(0).as_string());
        const auto next = m_NextEvent.find(gameId);
        if (next == m_NextEvent.end())
            continue;
        if (isOverdue(m_Late, late, gameId, fields.at(1).to_number<int64_t>(), next->second))
            Deliver(gameId, INT_MAX, nullptr);
        const int64_t changes = fields.at(2).to_number<int64_t>();
        if (isOverdue(m_LateLobbies, lateLobbies, gameId, changes, m_LobbyChange[gameId])) {
            m_LobbyChange[gameId] = changes;
            if (const auto lobby = m_Store.Find(gameId))
                DeliverLobby(*lobby);
        }
    }
    m_Late = std::move(late);
    m_LateLobbies = std::move(lateLobbies);
}

void PushChannel::CatchUpAll() {
    for (const auto& [gameId, next] : std::map(m_NextEvent)) {
        Deliver(gameId, INT_MAX, nullptr);
        if (!m_IsOneFile)
            m_LobbyChange[gameId] = StoredLobbyChange(gameId);
        if (const auto lobby = m_Store.Find(gameId); lobby && m_Groups.contains(gameId))
            DeliverLobby(*lobby);
    }
    for (const auto& [socketId, owed] : std::exchange(m_PongsOwed, {}))
        if (const auto socket = m_Sockets.find(socketId); socket != m_Sockets.end())
            for (int pong = 0; pong < owed; ++pong)
                SendNow({socket->second}, kPong);
}

} // namespace Corvanta::Server
