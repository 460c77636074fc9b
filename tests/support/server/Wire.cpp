/*
 * Talks to the server over loopback sockets as its clients do, so tests see real status codes,
 * headers and messages. A client keeps one HTTP connection and sends its headers with every built
 * request; a player adds an id and credentials and wraps the lobby calls. Lobby messages arrive on
 * a websocket, whose address the player asks from the server before it joins a group there. HTTP
 * calls block without a limit, while websocket reads run asynchronously so that they can time out.
 */
#include "support/server/Wire.h"

#include "core/data/Bytes.h"
#include "server/hub/Outbox.h"
#include "support/server/TestServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <optional>

namespace Corvanta {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

/// How long a socket waits for a message before the test that waits fails, rather than hanging.
constexpr auto kLongestWait = std::chrono::seconds(60);

asio::io_context& SharedContext() {
    // Nobody runs this context: the HTTP clients that share it use blocking calls only.
    static asio::io_context context;
    return context;
}

tcp::socket Connect(const std::string& url, int receiveBufferSize = 0,
                    asio::io_context& context = SharedContext()) {
    // Opened before connecting because the receive buffer must be set first: TCP settles its
    // window scaling in the handshake.
    tcp::socket socket(context, tcp::v4());
    if (receiveBufferSize > 0)
        socket.set_option(asio::socket_base::receive_buffer_size(receiveBufferSize));
    // Only the port is taken from the URL; the connection goes to loopback whatever host it names.
    socket.connect({asio::ip::address_v4::loopback(), uint16_t(PortOf(url))});
    socket.set_option(tcp::no_delay(true));
    return socket;
}

} // namespace

std::string WireReply::Outcome() const {
    // A reply that names no type is told by its status. Otherwise the prefix and suffix are cut,
    // so "Plexor.Cloud.Domain.Exceptions.Lobby.NotFoundException, Plexor.Cloud" becomes
    // "NotFound".
    const std::string type = Json::TypeNameOf(Parsed());
    return type.empty()
               ? std::to_string(Status)
               : Strings::Replace(Strings::Replace(type, "Plexor.Cloud.Domain.Exceptions.Lobby.", ""),
                                  "Exception, Plexor.Cloud", "");
}

// The buffer lives as long as the connection, since a read may take in bytes beyond one reply that
// belong to the next.
struct WireClient::Stream {
    tcp::socket Socket;
    std::string Host;
    beast::flat_buffer Buffer;
};

WireClient::WireClient(const std::string& url) : m_Url(url) {
    Reconnect();
}
// Defined here, where Stream is complete and can be deleted.
WireClient::~WireClient() = default;

void WireClient::Reconnect() {
    m_Stream.reset(new Stream{Connect(m_Url), Strings::Split(m_Url, "/").at(2)});
}

WireReply WireClient::Send(const std::string& method, const std::string& target, const std::string& body) {
    http::request<http::string_body> request(http::string_to_verb(method), target, 11, body);
    request.set(http::field::host, m_Stream->Host);
    // Set after the host, so a test can replace that too.
    for (const auto& [name, value] : Headers)
        request.set(name, value);
    // Works out Content-Length from the body, which has to be in place by now.
    request.prepare_payload();
    http::write(m_Stream->Socket, request);

    http::response<http::string_body> reply;
    http::read(m_Stream->Socket, m_Stream->Buffer, reply);
    WireReply answer{int(reply.result_int()), std::move(reply.body())};
    // Names are lowered so that tests can look them up in one spelling. If a header comes twice,
    // the last value stays.
    for (const auto& field : reply)
        answer.Headers[Strings::ToLower(std::string(field.name_string()))] = std::string(field.value());
    return answer;
}

std::string WireClient::SendRaw(const std::string& bytes, bool isEndOfInput) {
    // Errors are collected and ignored, because the server may close the connection in the middle
    // of a bad request. The reply is whatever came before it closed, and the client needs
    // Reconnect before it sends again.
    beast::error_code closed;
    asio::write(m_Stream->Socket, asio::buffer(bytes), closed);
    // Closes only the sending half: the server sees the end of input, and its reply can still be
    // read.
    if (isEndOfInput)
        m_Stream->Socket.shutdown(tcp::socket::shutdown_send, closed);
    std::string reply;
    asio::read(m_Stream->Socket, asio::dynamic_buffer(reply), closed);
    return reply;
}

/// A context of its own, which only this socket's timed reads run.
struct WireSocket::Stream {
    // Declared before the socket, which uses it and so must be destroyed first.
    asio::io_context Context;
    beast::websocket::stream<tcp::socket, false> Socket;

    Stream(const std::string& url, int receiveBufferSize)
        : Socket(Connect(url, receiveBufferSize, Context)) {}
};

WireSocket::WireSocket(const std::string& url, int receiveBufferSize)
    : m_Stream(new Stream(url, receiveBufferSize)) {
    // The target is the URL from "/multiplayer" on, with its query.
    m_Stream->Socket.handshake("localhost", url.substr(url.find("/multiplayer")));
}

WireSocket::~WireSocket() = default;

void WireSocket::Send(const std::string& text) {
    m_Stream->Socket.write(asio::buffer(text));
}

std::string WireSocket::ReceiveText() {
    beast::flat_buffer buffer;
    // Stays empty until the handler runs, which tells a timeout from a read that ended with an
    // error.
    std::optional<beast::error_code> outcome;
    m_Stream->Socket.async_read(buffer, [&](beast::error_code error, size_t) { outcome = error; });
    // A context that ran out of work stays stopped, so without this every read after the first
    // would return at once.
    m_Stream->Context.restart();
    m_Stream->Context.run_for(kLongestWait);
    if (!outcome) {
        // The read is given up, and the socket with it: what it would read next is lost.
        beast::get_lowest_layer(m_Stream->Socket).close();
        // Runs the cancelled read's handler now, while the buffer and outcome it refers to still
        // exist.
        m_Stream->Context.restart();
        m_Stream->Context.run();
        throw std::runtime_error("No message came to the socket within a minute");
    }
    if (*outcome)
        throw beast::system_error(*outcome);
    return {static_cast<const char*>(buffer.data().data()), buffer.size()};
}

Json::Object WireSocket::Receive() {
    auto message = Json::Read<Json::Object>(ReceiveText());
    // Messages that do not come from "server", such as a pong, are plain JSON and are returned as
    // they are.
    if (!message.contains("from") || message["from"] != "server")
        return message;
    const std::string bytes = Bytes::TryFromBase64(message["data"].as_string()).value();
    uint32_t length = 0;
    // The data is a 4-byte length followed by gzip. The length is in this machine's byte order: on
    // a little-endian one, 300 comes as 2C 01 00 00.
    std::memcpy(&length, bytes.data(), sizeof length);
    const std::string text = Bytes::TryGunzip(bytes.substr(sizeof length), length).value();
    // On a mismatch the parser gets text that is not JSON, so the test fails here and not on a cut
    // message.
    return Json::Read<Json::Object>(text.size() == length ? text : "the length is wrong");
}

std::vector<Json::Object> WireSocket::Drain() {
    // The pong marks the end: what the server had sent before it answered is collected. Without a
    // pong, the wait in ReceiveText ends it with an exception.
    Send(R"({"type":"ping"})");
    std::vector<Json::Object> messages;
    for (auto message = Receive(); message != Json::Object{{"type", "pong"}}; message = Receive())
        messages.push_back(message);
    return messages;
}

WirePlayer::WirePlayer(const std::string& url, const std::string& name, const std::string& secret)
    : WireClient(url), Id("COMPANION_APP_" + name) {
    Headers["Authorization"] = "Basic " + Bytes::ToBase64(Id + ":" + secret);
}

WirePlayer::WirePlayer(const std::string& url, const HubAccount& account) : WireClient(url), Id(account.Id) {
    Headers["Authorization"] = "Bearer " + account.Token;
}

WireReply WirePlayer::Call(const std::string& endpoint, Json::Object args) {
    // emplace keeps a key that is already there, so a test can pass another UserId to act for
    // someone else. The other emplaced arguments below work the same way.
    args.emplace("UserId", Id);
    return Send("POST", "/multiplayer/Player" + endpoint, Json::Serialize(args));
}

Json::Object WirePlayer::Lobby(const std::string& endpoint, Json::Object args) {
    const WireReply reply = Call(endpoint, std::move(args));
    // Throws for calls that a test takes for granted; one that expects a refusal uses Call and
    // reads the reply.
    if (reply.Status != 200)
        throw std::runtime_error(endpoint + " failed: " + reply.Body);
    return reply.Parsed().at("LobbyInfo").as_object();
}

std::string WirePlayer::Create(Json::Object args) {
    args.emplace("LobbyOwnerId", Id);
    args.emplace("UserData", Json::Object{{"PlayerIdType", 6}});
    args.emplace("LobbyData", Json::Object());
    args.emplace("LobbyVisibility", 1);
    return std::string(Lobby("CreatesLobby", args).at("GameId").as_string());
}

WireReply WirePlayer::Join(const std::string& gameId, Json::Object args) {
    args.emplace("GameId", gameId);
    args.emplace("UserData", Json::Object{{"PlayerIdType", 1}});
    return Call("JoinsLobby", args);
}

WireReply WirePlayer::Submit(const std::string& gameId, int eventId, const std::string& data) {
    // The time is fixed, so the same event is sent whatever the clock says.
    const Json::Object event{{"GameId", gameId},
                             {"TimestampUtc", "2026-01-02T03:04:05.678Z"},
                             {"UserId", Id},
                             {"Data", data},
                             {"EventId", eventId}};
    return Call("SubmitsGameEventV2", {{"GameEvent", event}});
}

std::string WirePlayer::SocketUrl() {
    return std::string(Call("RequestsWebsocketConnection").Parsed().at("ConnectionUrl").as_string());
}

std::unique_ptr<WireSocket> WirePlayer::Listen(const std::string& gameId, int receiveBufferSize) {
    auto socket = std::make_unique<WireSocket>(SocketUrl(), receiveBufferSize);
    socket->Send(Json::Serialize(Json::Object{{"type", "joinGroup"}, {"group", gameId}}));
    // The ping goes out after the join request, so its pong shows that the server has got past the
    // join. What came before is dropped, and the caller's first read starts after it.
    socket->Drain();
    return socket;
}

WirePlayer::HubAccount SignInByMail(const std::string& url, const Files::Path& dataFolder,
                                    const std::string& address, const std::string& name) {
    return SignInByMail(url, Server::StoreLocation::Of("", dataFolder), address, name);
}

std::string PlayersNetwork(const std::string& address) {
    // The same address gets the same network throughout a run. A hash of 100000 gives the parts
    // 96, 26 and 7; the last one stays within 1 to 254.
    const size_t hash = std::hash<std::string>{}(address);
    // Spread over 64 /16s, since the limits count a network's /24 and /16 besides the address.
    return fmt::format("100.{0}.{1}.{2}", 64 + hash % 64, (hash / 64) % 256, (hash / 16384) % 254 + 1);
}

// Needs only a URL and a store, so it also works for a server in another process.
WirePlayer::HubAccount SignInByMail(const std::string& url, const Server::StoreLocation& store,
                                    const std::string& address, const std::string& name) {
    WireClient client(url);
    client.Headers["X-Forwarded-For"] = PlayersNetwork(address);
    const auto call = [&](const std::string& function, const std::string& wrapper, Json::Object args) {
        return client
            .Send("POST", "/api/" + function, Json::Serialize(Json::Object{{wrapper, std::move(args)}}))
            .Parsed();
    };
    call("PlayerRequestsEmailRemoteLoginCode", "PlayerRequestsEmailRemoteLoginCodeArgs",
         {{"EmailAddress", address}, {"RemoteLoginCodeLength", 6}});
    // Opened after the hub has replied, so that the mail with the code is already there to read.
    Server::Database database(store, {});
    const std::string text = Server::Outbox(database, true).List(address).back().Text;
    const auto reply = call("PlayerEntersEmailRemoteLoginCode", "PlayerEntersEmailRemoteLoginCodeArgs",
                            {{"Email", address},
                             {"RemoteLoginCode", text.substr(text.find("is ") + 3, 6)},
                             {"DisplayName", name}});
    return {std::string(reply.at("VellowayId").as_string()), std::string(reply.at("Token").as_string())};
}

} // namespace Corvanta
