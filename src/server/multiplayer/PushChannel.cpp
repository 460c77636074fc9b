#include "server/multiplayer/PushChannel.h"

#include "core/data/Bytes.h"
#include "core/data/Guid.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/records/service/PlayersConnectionToGameUpdatedEvent.h"
#include "server/http/QuietLog.h"

namespace Corvanta::Server {
namespace {

constexpr TimeSpan kTicketLifetime = TimeSpan::FromMinutes(1), kTokenCheckInterval = TimeSpan::FromMinutes(1);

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

std::string TextOf(const Json::Object& message, std::string_view name) {
    const auto* value = message.if_contains(name);
    return value && value->is_string() ? std::string(value->get_string()) : "";
}

} // namespace

class PushChannel::Connection : public ISocketHandler {
public:
    Connection(PushChannel& channel, std::string userId, std::string hubToken)
        : UserId(std::move(userId)), m_Channel(channel), m_HubToken(std::move(hubToken)) {}

    ~Connection() override {
        for (const auto& group : std::set(m_Joined))
            Leave(group);
        if (m_IsOpen)
            QuietLog::Catching([&] { m_Channel.CountSocket(UserId, -1); });
    }

    const std::string& Account() const override { return UserId; }

    void OnOpen(std::weak_ptr<ISocket> socket) override {
        Socket = std::move(socket);
        m_IsOpen = true;
        Send({{"type", "system"}, {"event", "connected"}, {"userId", UserId}, {"connectionId", Guid::New()}});
        m_Channel.CountSocket(UserId, +1);
    }

    void OnText(std::string_view text) override {
        if (!IsTokenLive()) {
            if (const auto open = Socket.lock())
                open->Close();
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
            Send({{"type", "pong"}});
    }

    const std::string UserId;
    std::weak_ptr<ISocket> Socket;

private:
    /// Asked of the store at most once a minute, since every heartbeat comes here.
    bool IsTokenLive() {
        if (m_HubToken.empty())
            return true;
        const TimeSpan now = Clock::SinceStartup();
        if (m_IsTokenLive && now < m_NextTokenCheck)
            return true;
        m_NextTokenCheck = now + kTokenCheckInterval;
        return m_IsTokenLive = m_Channel.m_HubTokens.IsLive(m_HubToken);
    }

    void OnJoin(const Json::Object& message) {
        const std::string group = TextOf(message, "group");
        const auto lobby = m_Channel.m_Store.Find(group);
        if (!lobby || !lobby->IsMember(UserId))
            return Acknowledge(message, false);

        if (auto& members = m_Channel.m_Groups[group]; !Contains(members, this))
            members.push_back(this);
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
        auto recipients = m_Channel.Group(group);
        const bool isMember = Contains(recipients, this);
        if (isMember) {
            if (message["noEcho"] == true)
                std::erase(recipients, this);
            const Json::Object relayed{{"type", "message"},
                                       {"from", "group"},
                                       {"fromUserId", UserId},
                                       {"group", group},
                                       {"dataType", dataType.empty() ? "json" : dataType},
                                       {"data", message["data"]}};
            m_Channel.SendTo(recipients, Json::Serialize(relayed));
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

    /// Unlike a push, an answer to this connection is owed even if somebody's write fails meanwhile.
    void Reply(std::string text) {
        m_Channel.m_Database.AfterCommit(
            [socket = Socket, text = std::make_shared<const std::string>(std::move(text))](bool) {
                if (const auto open = socket.lock())
                    open->Send(text);
            });
    }

    PushChannel& m_Channel;
    const std::string m_HubToken;
    TimeSpan m_NextTokenCheck;
    bool m_IsTokenLive = true;
    std::set<std::string> m_Joined;
    bool m_IsOpen = false;
};

std::string PushChannel::IssueTicket(const std::string& userId, const std::string& hubToken) {
    const TimeSpan now = Clock::SinceStartup();
    std::erase_if(m_Tickets, [&](const auto& entry) { return entry.second.Expires <= now; });
    const std::string ticket = Bytes::ToHex(Bytes::Random(32));
    m_Tickets[ticket] = {userId, hubToken, now + kTicketLifetime};
    return ticket;
}

std::unique_ptr<ISocketHandler> PushChannel::Accept(const std::string& ticket) {
    const auto entry = m_Tickets.extract(ticket);
    if (!entry || entry.mapped().Expires <= Clock::SinceStartup())
        throw Refusal(Status::Unauthorized, "The ticket is unknown, used or too old");
    return std::make_unique<Connection>(*this, entry.mapped().UserId, entry.mapped().HubToken);
}

void PushChannel::PushEvent(const NetworkGameEvent& event) {
    SendTo(Group(event.GameId), ServerMessage("NetworkGameEvent", Json::ToValue(event)));
}

void PushChannel::PushLobby(const Lobby& lobby) {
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
    const Plexor::Values::PlayersConnectionToGameUpdatedEvent update{userId, gameId, isConnected};
    SendTo(Group(gameId), ServerMessage("PlayerConnectionToGameUpdated", Json::ToValue(update)));
}

LobbyInfo PushChannel::ViewOf(const Lobby& lobby) const {
    LobbyInfo view = lobby.Info;
    std::erase_if(view.ConnectedPlayers,
                  [&](const std::string& userId) { return !m_SocketsByUser.contains(userId); });
    return view;
}

void PushChannel::SendTo(const std::vector<Connection*>& connections, std::string text) {
    m_Database.AfterCommit([sockets = Transform(connections, &Connection::Socket),
                            text = std::make_shared<const std::string>(std::move(text))](bool isDurable) {
        for (const auto& socket : sockets)
            if (const auto open = socket.lock(); open && isDurable)
                open->Send(text);
    });
}

std::vector<PushChannel::Connection*> PushChannel::Group(const std::string& gameId) const {
    const auto group = m_Groups.find(gameId);
    return group == m_Groups.end() ? std::vector<Connection*>() : group->second;
}

void PushChannel::RemoveFromGroup(const std::string& gameId,
                                  const std::function<bool(const Connection*)>& matches) {
    auto& members = m_Groups[gameId];
    std::erase_if(members, matches);
    if (members.empty())
        m_Groups.erase(gameId);
}

void PushChannel::CountSocket(const std::string& userId, int change) {
    const bool wasOnline = m_SocketsByUser.contains(userId);
    const bool isOnline = (m_SocketsByUser[userId] += change) > 0;
    if (!isOnline)
        m_SocketsByUser.erase(userId);
    if (isOnline == wasOnline)
        return;
    for (const Lobby& lobby : m_Store.OfMember(userId))
        if (Contains(lobby.Info.ConnectedPlayers, userId))
            PushConnection(lobby.Info.GameId, userId, isOnline);
}

} // namespace Corvanta::Server
