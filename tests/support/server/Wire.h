#pragma once

#include "core/data/Json.h"
#include "core/io/Files.h"
#include "server/storage/StoreLocation.h"

#include <memory>

// Blocking clients that share no code with the game's, so that the tests see what is on the wire.
// A broken connection throws.

namespace Corvanta {

struct WireReply {
    int Status = 0;
    std::string Body;
    OrderedMap<std::string, std::string> Headers; ///< Names in lower case.

    Json::Value Parsed() const { return Json::Parse(Body); }

    /// The service's error type without namespace and ending ("LobbyFull"), or else the status.
    std::string Outcome() const;
};

class WireClient {
public:
    explicit WireClient(const std::string& url);
    ~WireClient();

    OrderedMap<std::string, std::string> Headers;

    WireReply Send(const std::string& method, const std::string& target, const std::string& body = "");

    /// A new connection to the same address, as after the server restarts.
    void Reconnect();

    /// Sends the bytes as they are, and gives all that comes back until the server closes.
    std::string SendRaw(const std::string& bytes, bool isEndOfInput = true);

private:
    struct Stream;
    std::string m_Url;
    std::unique_ptr<Stream> m_Stream;
};

class WireSocket {
public:
    /// A small receive buffer leaves what is not read with the server, not with the system.
    explicit WireSocket(const std::string& url, int receiveBufferSize = 0);
    ~WireSocket();

    void Send(const std::string& text);
    std::string ReceiveText();

    /// A push from the server is unpacked; any other message is given as it came.
    Json::Object Receive();

    /// All that arrives before the answer to a ping sent now.
    std::vector<Json::Object> Drain();

private:
    struct Stream;
    std::unique_ptr<Stream> m_Stream;
};

/// A verified caller of the multiplayer service.
struct WirePlayer : WireClient {
    WirePlayer(const std::string& url, const std::string& name, const std::string& secret = "secret");

    /// A hub account, which shows its token.
    struct HubAccount {
        std::string Id, Token;
    };
    WirePlayer(const std::string& url, const HubAccount& account);

    const std::string Id;

    /// `endpoint` comes without "Player". "UserId" is this player's unless given.
    WireReply Call(const std::string& endpoint, Json::Object args = {});

    /// The "LobbyInfo" of a call that must succeed.
    Json::Object Lobby(const std::string& endpoint, Json::Object args);

    /// Gives the game's id. The lobby is invite-only, unless `args` says otherwise.
    std::string Create(Json::Object args = {});
    WireReply Join(const std::string& gameId, Json::Object args = {});
    WireReply Submit(const std::string& gameId, int eventId, const std::string& data = kPass);

    /// A socket that has joined the game's group, with nothing waiting on it.
    std::unique_ptr<WireSocket> Listen(const std::string& gameId, int receiveBufferSize = 0);
    std::string SocketUrl();

    static constexpr const char* kPass =
        R"({"$type":"Corvanta.PassTurnCommand, Corvanta","m_ForcedMove":false})";
};

/// The player's own network, one for each address, apart from the networks that a test guesses from: one
/// network asks codes for only a few new addresses at once.
std::string PlayersNetwork(const std::string& address);

/// A new hub account, signed in with the code that its mail holds in the server's outbox, from its own
/// network.
WirePlayer::HubAccount SignInByMail(const std::string& url, const Server::StoreLocation& store,
                                    const std::string& address, const std::string& name);
/// The same for a server whose data folder holds its SQLite file.
WirePlayer::HubAccount SignInByMail(const std::string& url, const Files::Path& dataFolder,
                                    const std::string& address, const std::string& name);

} // namespace Corvanta
