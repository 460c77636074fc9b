#include "server/http/Listener.h"

#include "core/data/Strings.h"
#include "server/http/QuietLog.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <malloc.h>
#include <sys/resource.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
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
constexpr size_t kKeptReadBufferSize = 4 << 10;
// The allocator keeps what is freed; once this much has gone with dropped peers, it is given back.
constexpr size_t kReturnedMemoryStep = 16 << 20;
constexpr std::chrono::milliseconds kAcceptRetryPause(100);

class HttpConnection;
class SocketConnection;

/// What the connections of one listener share. Only the serving thread touches it, but for the
/// counts that `Listener::CurrentUsage` reads.
struct Site {
    const Router* Routes = nullptr;
    Listener::Dispatch Dispatch;
    ListenerLimits Limits;
    std::chrono::milliseconds IdleLimit;
    size_t MaxConnections = SIZE_MAX;

    /// Every open connection, so that stopping can close it.
    std::set<beast::tcp_stream*> Streams;
    /// The HTTP connections that wait for a request, those that have waited longest first.
    std::list<HttpConnection*> Waiting;
    std::set<SocketConnection*> Sockets;
    std::map<std::string, std::list<SocketConnection*>> SocketsByAccount;
    size_t QueuedBytes = 0, FreedBytes = 0;

    std::atomic<size_t> SharedQueuedBytes = 0, MostQueuedBytes = 0;
    std::atomic<int> SharedConnections = 0, SharedSockets = 0;

    void AddQueued(size_t size) {
        QueuedBytes += size;
        SharedQueuedBytes = QueuedBytes;
        if (QueuedBytes > MostQueuedBytes)
            MostQueuedBytes = QueuedBytes;
    }

    void RemoveQueued(size_t size, bool isDropped) {
        QueuedBytes -= size;
        SharedQueuedBytes = QueuedBytes;
        if (isDropped && (FreedBytes += size) >= kReturnedMemoryStep) {
            FreedBytes = 0;
            malloc_trim(0);
        }
    }
};

/// Lists a stream with its site while it is open.
class Registration {
public:
    Registration(Site& site, beast::tcp_stream& stream)
        : m_Site(site), m_Entry(site.Streams.insert(&stream).first) {
        m_Site.SharedConnections = int(m_Site.Streams.size());
    }
    Registration(const Registration&) = delete;
    ~Registration() {
        m_Site.Streams.erase(m_Entry);
        m_Site.SharedConnections = int(m_Site.Streams.size());
    }

private:
    Site& m_Site;
    std::set<beast::tcp_stream*>::iterator m_Entry;
};

/// How many descriptors the process has open.
size_t OpenDescriptorCount() {
    std::error_code error;
    const std::filesystem::directory_iterator entries("/proc/self/fd", error);
    return error ? 0 : size_t(std::distance(entries, {}));
}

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
        : m_Site(site),
          m_Stream(std::move(socket)),
          m_Registration(std::in_place, site, m_Stream.next_layer()),
          m_Handler(std::move(handler)),
          m_Account(m_Handler->Account()) {
        m_Stream.set_option(websocket::stream_base::timeout{site.IdleLimit, site.IdleLimit, true});
        m_Stream.read_message_max(kMaxSocketMessageSize);
        m_Stream.auto_fragment(false);
    }

    ~SocketConnection() override {
        m_Site.RemoveQueued(m_QueuedSize, m_IsDropped);
        if (!m_IsAdmitted)
            return;
        m_Site.Sockets.erase(this);
        auto& ofAccount = m_Site.SocketsByAccount[m_Account];
        ofAccount.erase(m_AccountEntry);
        if (ofAccount.empty())
            m_Site.SocketsByAccount.erase(m_Account);
        m_Site.SharedSockets = int(m_Site.Sockets.size());
    }

    void Accept(const Message& upgrade, const std::string& subprotocol) {
        if (http::token_list(upgrade[http::field::sec_websocket_protocol]).exists(subprotocol))
            m_Stream.set_option(
                websocket::stream_base::decorator([subprotocol](websocket::response_type& reply) {
                    reply.set(http::field::sec_websocket_protocol, subprotocol);
                }));
        m_Stream.async_accept(upgrade, [self = shared_from_this()](ErrorCode error) {
            if (error || self->m_IsDropped)
                return;
            self->Admit();
            QuietLog::Catching([&] { self->m_Handler->OnOpen(self); });
            self->Read();
        });
    }

    void Close() override { Drop(); }

    void Send(std::shared_ptr<const std::string> text) override {
        if (m_IsDropped)
            return;
        if (m_QueuedSize + text->size() > m_Site.Limits.MaxQueuedPerSocket)
            return Drop();
        // Past the bound in all, the peer that lets most pile up goes first, perhaps this one.
        while (m_Site.QueuedBytes + text->size() > m_Site.Limits.MaxQueuedInAll) {
            SocketConnection* slowest = this;
            for (auto* socket : m_Site.Sockets)
                if (!socket->m_IsDropped &&
                    socket->m_QueuedSize > slowest->m_QueuedSize + (slowest == this ? text->size() : 0))
                    slowest = socket;
            slowest->Drop();
            if (slowest == this)
                return;
        }
        m_QueuedSize += text->size();
        m_Site.AddQueued(text->size());
        m_Queue.push_back(std::move(text));
        if (m_Queue.size() == 1)
            WriteFirst();
    }

private:
    /// An account's oldest socket makes room for its newest.
    void Admit() {
        m_IsAdmitted = true;
        m_Site.Sockets.insert(this);
        auto& ofAccount = m_Site.SocketsByAccount[m_Account];
        m_AccountEntry = ofAccount.insert(ofAccount.end(), this);
        m_Site.SharedSockets = int(m_Site.Sockets.size());
        if (int(ofAccount.size()) > m_Site.Limits.MaxSocketsPerAccount)
            ofAccount.front()->Drop();
    }

    /// Closes the connection and frees what waits for it, but for a write under way.
    void Drop() {
        if (std::exchange(m_IsDropped, true))
            return;
        ErrorCode error;
        m_Stream.next_layer().socket().close(error);
        m_Registration.reset();
        size_t freed = 0;
        while (m_Queue.size() > (m_IsWriting ? 1 : 0)) {
            freed += m_Queue.back()->size();
            m_Queue.pop_back();
        }
        m_QueuedSize -= freed;
        m_Site.RemoveQueued(freed, true);
    }

    void Read() {
        m_Stream.async_read(m_Buffer,
                            [self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (error) {
            Drop();
            return m_Handler.reset();
        }
        if (m_Stream.got_text())
            QuietLog::Catching([&] {
                m_Handler->OnText({static_cast<const char*>(m_Buffer.data().data()), m_Buffer.size()});
            });
        m_Buffer.clear();
        // Thousands of sockets would otherwise each keep the room of their largest message.
        if (m_Buffer.capacity() > kKeptReadBufferSize)
            m_Buffer.shrink_to_fit();
        if (!m_IsDropped)
            Read();
    }

    void WriteFirst() {
        m_IsWriting = true;
        m_Stream.async_write(asio::buffer(*m_Queue.front()),
                             [self = shared_from_this()](ErrorCode error, size_t) {
                                 self->m_IsWriting = false;
                                 const size_t size = self->m_Queue.front()->size();
                                 self->m_Queue.pop_front();
                                 self->m_QueuedSize -= size;
                                 self->m_Site.RemoveQueued(size, self->m_IsDropped);
                                 if (error)
                                     return self->Drop();
                                 if (!self->m_Queue.empty() && !self->m_IsDropped)
                                     self->WriteFirst();
                             });
    }

    Site& m_Site;
    websocket::stream<beast::tcp_stream, false> m_Stream;
    std::optional<Registration> m_Registration;
    beast::flat_buffer m_Buffer;
    std::deque<std::shared_ptr<const std::string>> m_Queue;
    size_t m_QueuedSize = 0;
    bool m_IsWriting = false, m_IsDropped = false, m_IsAdmitted = false;
    std::unique_ptr<ISocketHandler> m_Handler;
    const std::string m_Account;
    std::list<SocketConnection*>::iterator m_AccountEntry;
};

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(Site& site, tcp::socket socket)
        : m_Site(site), m_Stream(std::move(socket)), m_Registration(std::in_place, site, m_Stream) {}

    ~HttpConnection() { StopWaiting(); }

    void Read() {
        // The limit depends on the path, so it is set once the header has been read; a declared length that
        // is over it is answered then, and a chunked body is stopped where it passes it.
        m_Parser.emplace().body_limit(boost::none);
        m_BodyLimit = kMaxBodySize;
        m_Stream.expires_after(m_Site.IdleLimit);
        m_WaitingEntry = m_Site.Waiting.insert(m_Site.Waiting.end(), this);
        http::async_read_header(
            m_Stream, m_Buffer, *m_Parser,
            [self = shared_from_this()](ErrorCode error, size_t) { self->OnHeader(error); });
    }

    /// Frees the descriptor at once, for a connection that is needed more.
    void Close() {
        StopWaiting();
        m_Stream.close();
        m_Registration.reset();
    }

private:
    void StopWaiting() {
        if (m_WaitingEntry)
            m_Site.Waiting.erase(*std::exchange(m_WaitingEntry, std::nullopt));
    }

    /// A path that takes large bodies decides on the headers whether the body is read at all.
    void OnHeader(ErrorCode error) {
        if (error)
            return OnRead(error);
        const std::string_view target = m_Parser->get().target();
        if (const auto* rule =
                m_Site.Routes->FindLargeBody(std::string(target.substr(0, target.find('?'))))) {
            const Request headers = ToRequest(m_Parser->get(), m_Stream.socket());
            if (const std::optional<Response> refusal = rule->Refuse(headers)) {
                StopWaiting();
                return Reply(*refusal, false);
            }
            m_BodyLimit = rule->Limit;
        }
        m_Parser->body_limit(m_BodyLimit);
        if (const auto length = m_Parser->content_length(); length && *length > m_BodyLimit)
            return OnRead(http::error::body_limit);
        http::async_read(m_Stream, m_Buffer, *m_Parser,
                         [self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        StopWaiting();
        if (error == http::error::body_limit)
            return Reply(Response::Error(Status::PayloadTooLarge,
                                         fmt::format("The body is over {0} MB", m_BodyLimit >> 20)),
                         false);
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
        m_Reply.set(http::field::content_type, response.ContentType);
        for (const auto& [name, value] : response.Headers)
            m_Reply.set(name, value);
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
    std::optional<Registration> m_Registration;
    std::optional<std::list<HttpConnection*>::iterator> m_WaitingEntry;
    beast::flat_buffer m_Buffer;
    std::optional<http::request_parser<http::string_body>> m_Parser;
    size_t m_BodyLimit = 0;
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
                // Most likely out of file descriptors, held by something other than connections.
                if (MakeRoom())
                    return Accept();
                RetryTimer.expires_after(kAcceptRetryPause);
                return RetryTimer.async_wait([this](ErrorCode) { Accept(); });
            }
            // Near the limit a request still gets in, at the cost of one that is slow to come.
            if (Shared.Streams.size() >= Shared.MaxConnections && !MakeRoom()) {
                socket.close(error);
                return Accept();
            }
            socket.set_option(tcp::no_delay(true), error);
            std::make_shared<HttpConnection>(Shared, std::move(socket))->Read();
            Accept();
        });
    }

    /// Closes the connection that has waited longest for a request, if any waits.
    bool MakeRoom() {
        if (Shared.Waiting.empty())
            return false;
        Shared.Waiting.front()->Close();
        return true;
    }

    void CloseAll() {
        Acceptor.close();
        Signals.cancel();
        for (auto* stream : Shared.Streams)
            stream->close();
    }
};

Listener::Listener(const std::string& host, int port, const ListenerLimits& limits)
    : m_Implementation(std::make_unique<Implementation>()) {
    auto& self = *m_Implementation;
    self.Shared.Limits = limits;
    self.Shared.IdleLimit = std::chrono::milliseconds(int64_t(limits.IdleLimit.TotalMilliseconds()));
    self.Acceptor =
        tcp::acceptor(self.Loop, *tcp::resolver(self.Loop).resolve(host, std::to_string(port)).begin());
}

Listener::~Listener() = default;

int Listener::Port() const {
    return m_Implementation->Acceptor.local_endpoint().port();
}

Listener::Usage Listener::CurrentUsage() const {
    const Site& site = m_Implementation->Shared;
    return {site.SharedQueuedBytes, site.MostQueuedBytes, site.SharedConnections, site.SharedSockets};
}

void Listener::Run(const Router& router, Dispatch dispatch) {
    // What is open by now, the database included, stays open; the spare room is for the rest.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        m_Implementation->Shared.MaxConnections = size_t(std::max<rlim_t>(
            1, files.rlim_cur -
                   std::min<rlim_t>(files.rlim_cur, OpenDescriptorCount() +
                                                        m_Implementation->Shared.Limits.SpareDescriptors)));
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
