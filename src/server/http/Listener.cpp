#include "server/http/Listener.h"

#include "core/data/Strings.h"
#include "server/http/QuietLog.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <set>

namespace Corvanta::Server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using ErrorCode = beast::error_code;
using Message = http::request<http::string_body>;

constexpr size_t kMaxBodySize = 1 << 20;
constexpr size_t kMaxSocketMessageSize = 64 << 10;
constexpr size_t kMaxQueuedSize = 4 << 20;
constexpr std::chrono::milliseconds kAcceptRetryPause(100);

/// What the connections of one listener share.
struct Site {
    const Router* Routes = nullptr;
    Listener::Dispatch Dispatch;
    std::chrono::milliseconds IdleLimit;
    std::set<beast::tcp_stream*> Streams;
};

/// Lists a stream with its site for as long as it lives, so that stopping can close it.
class Registration {
public:
    Registration(Site& site, beast::tcp_stream& stream)
        : m_Site(site), m_Entry(site.Streams.insert(&stream).first) {}
    ~Registration() { m_Site.Streams.erase(m_Entry); }

private:
    Site& m_Site;
    std::set<beast::tcp_stream*>::iterator m_Entry;
};

std::string NetworkOf(const asio::ip::address& peer, const Request& request) {
    asio::ip::address address = peer;
    if (peer.is_loopback())
        if (const auto forwarded = Strings::Split(request.Header("x-forwarded-for"), ",");
            !forwarded.empty()) {
            ErrorCode error;
            const auto named = asio::ip::make_address(Strings::Trim(forwarded.back()), error);
            if (!error)
                address = named;
        }
    if (address.is_v6() && !address.to_v6().is_v4_mapped()) {
        auto bytes = address.to_v6().to_bytes();
        std::fill(bytes.begin() + 8, bytes.end(), 0);
        return asio::ip::address_v6(bytes).to_string() + "/64";
    }
    return address.is_v6() ? asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string()
                           : address.to_string();
}

Request ToRequest(Message& message, const tcp::socket& socket) {
    const std::string_view target = message.target();
    const size_t queryStart = std::min(target.find('?'), target.size());
    Request request{message.method_string(), std::string(target.substr(0, queryStart)),
                    std::string(target.substr(std::min(queryStart + 1, target.size()))),
                    std::move(message.body())};
    for (const auto& field : message)
        request.Headers[Strings::ToLower(field.name_string())] = field.value();
    ErrorCode error;
    if (const auto peer = socket.remote_endpoint(error); !error)
        request.Network = NetworkOf(peer.address(), request);
    return request;
}

class SocketConnection : public ISocket, public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(Site& site, tcp::socket socket, std::unique_ptr<ISocketHandler> handler)
        : m_Stream(std::move(socket)),
          m_Registration(site, m_Stream.next_layer()),
          m_Handler(std::move(handler)) {
        m_Stream.set_option(websocket::stream_base::timeout{site.IdleLimit, site.IdleLimit, true});
        m_Stream.read_message_max(kMaxSocketMessageSize);
        m_Stream.auto_fragment(false);
    }

    void Accept(const Message& upgrade, const std::string& subprotocol) {
        if (http::token_list(upgrade[http::field::sec_websocket_protocol]).exists(subprotocol))
            m_Stream.set_option(
                websocket::stream_base::decorator([subprotocol](websocket::response_type& reply) {
                    reply.set(http::field::sec_websocket_protocol, subprotocol);
                }));
        m_Stream.async_accept(upgrade, [self = shared_from_this()](ErrorCode error) {
            if (error)
                return;
            QuietLog::Catching([&] { self->m_Handler->OnOpen(self); });
            self->Read();
        });
    }

    void Send(std::shared_ptr<const std::string> text) override {
        m_QueuedSize += text->size();
        if (m_QueuedSize > kMaxQueuedSize)
            return m_Stream.next_layer().close();
        m_Queue.push_back(std::move(text));
        if (m_Queue.size() == 1)
            WriteFirst();
    }

private:
    void Read() {
        m_Stream.async_read(m_Buffer,
                            [self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (error) {
            m_Stream.next_layer().close();
            return m_Handler.reset();
        }
        if (m_Stream.got_text())
            QuietLog::Catching([&] {
                m_Handler->OnText({static_cast<const char*>(m_Buffer.data().data()), m_Buffer.size()});
            });
        m_Buffer.clear();
        Read();
    }

    void WriteFirst() {
        m_Stream.async_write(asio::buffer(*m_Queue.front()),
                             [self = shared_from_this()](ErrorCode error, size_t) {
                                 if (error)
                                     return self->m_Stream.next_layer().close();
                                 self->m_QueuedSize -= self->m_Queue.front()->size();
                                 self->m_Queue.pop_front();
                                 if (!self->m_Queue.empty())
                                     self->WriteFirst();
                             });
    }

    websocket::stream<beast::tcp_stream, false> m_Stream;
    Registration m_Registration;
    beast::flat_buffer m_Buffer;
    std::deque<std::shared_ptr<const std::string>> m_Queue;
    size_t m_QueuedSize = 0;
    std::unique_ptr<ISocketHandler> m_Handler;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Site& site, tcp::socket socket)
        : m_Site(site), m_Stream(std::move(socket)), m_Registration(site, m_Stream) {}

    void Read() {
        m_Parser.emplace().body_limit(kMaxBodySize);
        m_Stream.expires_after(m_Site.IdleLimit);
        http::async_read(m_Stream, m_Buffer, *m_Parser,
                         [self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); });
    }

private:
    void OnRead(ErrorCode error) {
        if (error == http::error::body_limit)
            return Reply(Response::Error(Status::PayloadTooLarge, "The body is over 1 MB"), false);
        if (error && m_Parser->got_some() && m_Stream.socket().is_open())
            return Reply(Response::Error(Status::BadRequest, "This is not an HTTP request"), false);
        if (error)
            return;

        Message& message = m_Parser->get();
        const Request request = ToRequest(message, m_Stream.socket());
        if (const auto* route = m_Site.Routes->FindSocket(request.Path);
            route && websocket::is_upgrade(message))
            return Upgrade(*route, request);
        m_Site.Dispatch(request, [self = shared_from_this(), keepAlive = message.keep_alive()](
                                     Response response) { self->Reply(std::move(response), keepAlive); });
    }

    void Upgrade(const Router::SocketRoute& route, const Request& request) {
        try {
            auto handler = route.Accept(request);
            std::make_shared<SocketConnection>(m_Site, m_Stream.release_socket(), std::move(handler))
                ->Accept(m_Parser->get(), route.Subprotocol);
        } catch (const Refusal& refusal) {
            Reply(refusal.Answer, false);
        }
    }

    void Reply(Response response, bool keepAlive) {
        m_Reply = {http::status(response.Status), 11, std::move(response.Body)};
        m_Reply.set(http::field::content_type, "application/json; charset=utf-8");
        m_Reply.keep_alive(keepAlive);
        m_Reply.prepare_payload();
        m_Stream.expires_after(m_Site.IdleLimit);
        http::async_write(m_Stream, m_Reply, [self = shared_from_this(), keepAlive](ErrorCode error, size_t) {
            if (error)
                return;
            if (keepAlive)
                return self->Read();
            self->m_Stream.socket().shutdown(tcp::socket::shutdown_send, error);
            self->Drain();
        });
    }

    /// Closing with data unread would reset the connection, and the peer would never see the reply.
    void Drain() {
        m_Buffer.clear();
        m_Stream.async_read_some(m_Buffer.prepare(kMaxSocketMessageSize),
                                 [self = shared_from_this()](ErrorCode error, size_t) {
                                     if (!error)
                                         self->Drain();
                                 });
    }

    Site& m_Site;
    beast::tcp_stream m_Stream;
    Registration m_Registration;
    beast::flat_buffer m_Buffer;
    std::optional<http::request_parser<http::string_body>> m_Parser;
    http::response<http::string_body> m_Reply;
};

} // namespace

struct Listener::Implementation {
    Site Shared;
    asio::io_context Loop{1};
    tcp::acceptor Acceptor{Loop};
    asio::steady_timer RetryTimer{Loop};
    asio::signal_set Signals{Loop};

    void Accept() {
        Acceptor.async_accept([this](ErrorCode error, tcp::socket socket) {
            if (!Acceptor.is_open())
                return;
            if (error) {
                // Most likely out of file descriptors, until some connection ends.
                RetryTimer.expires_after(kAcceptRetryPause);
                return RetryTimer.async_wait([this](ErrorCode) { Accept(); });
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpConnection>(Shared, std::move(socket))->Read();
            Accept();
        });
    }

    void CloseAll() {
        Acceptor.close();
        Signals.cancel();
        for (auto* stream : Shared.Streams)
            stream->close();
    }
};

Listener::Listener(const std::string& host, int port, TimeSpan idleLimit)
    : m_Implementation(std::make_unique<Implementation>()) {
    auto& self = *m_Implementation;
    self.Shared.IdleLimit = std::chrono::milliseconds(int64_t(idleLimit.TotalMilliseconds()));
    self.Acceptor =
        tcp::acceptor(self.Loop, *tcp::resolver(self.Loop).resolve(host, std::to_string(port)).begin());
}

Listener::~Listener() = default;

int Listener::Port() const {
    return m_Implementation->Acceptor.local_endpoint().port();
}

void Listener::Run(const Router& router, Dispatch dispatch) {
    m_Implementation->Shared.Routes = &router;
    m_Implementation->Shared.Dispatch = std::move(dispatch);
    m_Implementation->Accept();
    m_Implementation->Loop.run();
}

void Listener::Defer(std::function<void()> action) {
    post(m_Implementation->Loop, std::move(action));
}

void Listener::Stop() {
    Defer([this] { m_Implementation->CloseAll(); });
}

void Listener::StopOnSignals() {
    auto& signals = m_Implementation->Signals;
    signals.add(SIGINT);
    signals.add(SIGTERM);
    signals.async_wait([this](ErrorCode, int) { m_Implementation->CloseAll(); });
}

} // namespace Corvanta::Server
