#include "server/http/Listener.h"

#include "core/data/Strings.h"
#include "server/http/LaneKey.h"
#include "server/http/QuietLog.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <ranges>
#include <set>
#include <thread>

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
/// The parser's own bound on a request's line and headers.
constexpr size_t kMaxHeaderSize = 8 << 10;
constexpr size_t kMaxSocketMessageSize = 64 << 10;
constexpr size_t kKeptReadBufferSize = 4 << 10;
// The allocator keeps what is freed; once this much has gone with dropped peers, it is given back.
constexpr size_t kReturnedMemoryStep = 16 << 20;
constexpr std::chrono::milliseconds kAcceptRetryPause(100);

/// Where a request's head ends in what has been read: just past its empty line, or at the parser's bound.
/// Until then, nothing.
struct HeadEnd {
    template <typename Iterator>
    std::pair<Iterator, bool> operator()(Iterator begin, Iterator end) const {
        for (Iterator at = begin; at != end; ++at) {
            if (size_t(at - begin) >= kMaxHeaderSize)
                return {at, true};
            if (*at != '\n')
                continue;
            Iterator next = at + 1;
            if (next != end && *next == '\n')
                return {next + 1, true};
            if (next != end && *next == '\r' && next + 1 != end && *(next + 1) == '\n')
                return {next + 2, true};
        }
        return {end, false};
    }
};

/// Why a request's head is refused (RFC 9112), whose parser would take it: a header line folded onto the
/// next (which the parser joins, so that it is told only here), more than one `Host`, or a transfer coding
/// other than chunked alone, which the server would pass on undecoded. Empty if none.
std::string_view FramingFault(std::string_view head) {
    for (size_t line = head.find('\n'); line != head.npos && line + 1 < head.size();
         line = head.find('\n', line + 1))
        if (head[line + 1] == ' ' || head[line + 1] == '\t')
            return "A header line is folded onto the next";
    return "";
}

template <typename Fields>
std::string_view FramingFault(const Fields& fields) {
    if (fields.count(http::field::host) > 1)
        return "The request names more than one Host";
    const auto codings = fields.equal_range(http::field::transfer_encoding);
    if (codings.first != codings.second &&
        (std::next(codings.first) != codings.second ||
         !Strings::EqualsIgnoreCase(Strings::Trim(codings.first->value()), "chunked")))
        return "The only transfer coding taken is chunked";
    return "";
}
// How long a connection over the bound waits for room, in steps, before it is turned away.
constexpr std::chrono::milliseconds kRoomPause(10);
constexpr int kRoomTries = 20;

class HttpConnection;
class SocketConnection;
using Strand = asio::strand<asio::io_context::executor_type>;

/// An open connection as its site knows it, so that stopping can close it from any thread.
class Peer {
public:
    virtual ~Peer() = default;
    /// Closes it on its own strand.
    virtual void CloseSoon() = 0;
};

/// An event loop run by one thread of its own.
using Loop = asio::io_context;

/// Names the calling thread, as `top`, `perf` and `/proc` show it: at most 15 characters.
void NameThread(const std::string& name) {
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

/// What the connections of one listener share. What follows `Mutex` is held under it, only for a lookup or
/// a change, never across a call into the network or the services.
struct Site {
    /// `network` holds the loops that the connections are spread over, `serving` each lane's own, and
    /// `handing` the one that hands on to the network's loops what other threads send.
    Site(const std::vector<Loop*>& network, const std::vector<Loop*>& serving, Loop& handing)
        : Network(network), Handing(asio::make_strand(handing)) {
        for (Loop* loop : serving)
            Serving.push_back(asio::make_strand(*loop));
        for (size_t index = 0; index < network.size(); ++index)
            Outboxes.push_back(std::make_unique<Outbox>());
    }

    /// Set before serving, and only read after.
    std::vector<Listener::Lane> Lanes;
    ListenerLimits Limits;
    std::chrono::milliseconds IdleLimit;
    size_t MaxConnections = SIZE_MAX;
    /// Each connection lives on one of these, on a strand of its own there.
    std::vector<Loop*> Network;
    /// One for each lane: where its requests, its services' memory and its database are touched, one at a
    /// time.
    std::vector<Strand> Serving;
    /// The lane for the next request without a key.
    std::atomic<size_t> NextLane = 0;

    /// What is to run on one network loop, on the strands of its connections: replies and pushes.
    using Job = std::function<void()>;
    /// Hands on to the network's loops, in order, what threads other than the serving ones send, so that
    /// none of them wakes a thread per connection. A serving strand's handler hands on its own (`Gathering`).
    Strand Handing;
    std::mutex HandingMutex;
    std::vector<std::pair<size_t, Job>> Handed; ///< Each with the network loop that it is for.
    bool IsHandingPosted = false;
    /// What is handed on to each network loop, run there in order with one post for all that has gathered.
    struct Outbox {
        std::mutex Mutex;
        std::vector<Job> Jobs;
        bool IsPosted = false;
    };
    std::vector<std::unique_ptr<Outbox>> Outboxes;

    std::mutex Mutex;
    /// Every open connection. Once stopping, nothing more may open.
    std::list<std::weak_ptr<Peer>> Peers;
    bool IsStopping = false;
    /// The HTTP connections that wait for a request, those that have waited longest first.
    std::list<std::weak_ptr<HttpConnection>> Waiting;
    std::set<SocketConnection*> Sockets; ///< Those admitted and not dropped.
    std::map<std::string, std::list<SocketConnection*>> SocketsByAccount;
    size_t QueuedBytes = 0, FreedBytes = 0;

    std::atomic<size_t> SharedQueuedBytes = 0, MostQueuedBytes = 0;
    std::atomic<int> SharedConnections = 0, SharedSockets = 0;

    /// These with `Mutex` held.
    void AddQueued(size_t size) {
        QueuedBytes += size;
        SharedQueuedBytes = QueuedBytes;
        if (QueuedBytes > MostQueuedBytes)
            MostQueuedBytes = QueuedBytes;
    }

    void RemoveQueued(size_t size) {
        QueuedBytes -= size;
        SharedQueuedBytes = QueuedBytes;
    }

    /// What a dropped peer held has been let go: true once so much has gone that it is to be given back,
    /// which the caller does with the mutex let go.
    bool AddFreed(size_t size) {
        if ((FreedBytes += size) < kReturnedMemoryStep)
            return false;
        FreedBytes = 0;
        return true;
    }

    /// Runs `job` on network loop `loop`, after whatever has been handed on before; any thread may call it.
    void Hand(size_t loop, Job job);
    /// Puts jobs in the network loops' outboxes, in order, and wakes each loop that was not woken yet.
    void HandOn(std::vector<std::pair<size_t, Job>> handed);

    /// What a serving strand's handler hands on, gathered while it runs and handed on in one go as it
    /// ends: each network loop is then woken once for all of it, by the serving thread itself.
    class Gathering {
    public:
        explicit Gathering(Site& site);
        Gathering(const Gathering&) = delete;
        ~Gathering();

    private:
        friend struct Site;
        Site& m_Site;
        Gathering* m_Outer;
        std::vector<std::pair<size_t, Job>> m_Handed;
    };
    static thread_local Gathering* t_Gathering;

    /// Requests for one key go to one lane, so that they wait for each other there rather than for one
    /// another's lock in the store.
    size_t LaneOf(const Request& request) {
        if (Serving.size() == 1)
            return 0;
        if (const std::string key = LaneKey(request); !key.empty())
            return std::hash<std::string>{}(key) % Serving.size();
        return NextLane.fetch_add(1, std::memory_order_relaxed) % Serving.size();
    }

    /// Runs `action` on that lane's serving strand; what it throws is logged and dropped.
    template <typename Action>
    void Serve(size_t lane, Action action) {
        asio::post(Serving[lane], [this, action = std::move(action)]() mutable {
            const Gathering gathering(*this);
            QuietLog::Catching([&] { action(); });
        });
    }
};

/// Lists a connection with its site while it is open.
class Registration {
public:
    /// False in `IsOpen` once the site stops; the connection is then to close at once.
    Registration(Site& site, std::weak_ptr<Peer> peer) : m_Site(site) {
        const std::lock_guard lock(site.Mutex);
        IsOpen = !site.IsStopping;
        m_Entry = site.Peers.insert(site.Peers.end(), std::move(peer));
        site.SharedConnections = int(site.Peers.size());
    }
    Registration(const Registration&) = delete;
    ~Registration() {
        const std::lock_guard lock(m_Site.Mutex);
        m_Site.Peers.erase(m_Entry);
        m_Site.SharedConnections = int(m_Site.Peers.size());
    }

    bool IsOpen = true;

private:
    Site& m_Site;
    std::list<std::weak_ptr<Peer>>::iterator m_Entry;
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

class SocketConnection : public ISocket, public Peer, public std::enable_shared_from_this<SocketConnection> {
public:
    /// `account` is the handler's, asked on the serving strand of `lane`, which the socket keeps; `loop` is
    /// the network loop that its strand is on.
    SocketConnection(Site& site, size_t lane, size_t loop, tcp::socket socket,
                     std::unique_ptr<ISocketHandler> handler, std::string account)
        : m_Site(site),
          m_Lane(lane),
          m_Loop(loop),
          m_Stream(std::move(socket)),
          m_Handler(std::move(handler)),
          m_Account(std::move(account)) {
        m_Stream.set_option(websocket::stream_base::timeout{site.IdleLimit, site.IdleLimit, true});
        m_Stream.read_message_max(kMaxSocketMessageSize);
        m_Stream.auto_fragment(false);
    }

    ~SocketConnection() override {
        // The handler belongs to its lane's serving strand, whatever thread lets the connection go.
        if (m_Handler)
            asio::post(m_Site.Serving[m_Lane], [&site = m_Site, handler = std::move(m_Handler)]() mutable {
                const Site::Gathering gathering(site);
                handler.reset();
            });
        const std::lock_guard lock(m_Site.Mutex);
        DropLocked();
    }

    /// On the strand of the connection that was upgraded, which this one keeps.
    void Accept(const Message& upgrade, const std::string& subprotocol) {
        m_Registration.emplace(m_Site, weak_from_this());
        if (!m_Registration->IsOpen)
            return Drop();
        if (http::token_list(upgrade[http::field::sec_websocket_protocol]).exists(subprotocol))
            m_Stream.set_option(
                websocket::stream_base::decorator([subprotocol](websocket::response_type& reply) {
                    reply.set(http::field::sec_websocket_protocol, subprotocol);
                }));
        m_Stream.async_accept(upgrade, [self = shared_from_this()](ErrorCode error) {
            if (error || self->m_IsClosed)
                return;
            self->Admit();
            self->m_Site.Serve(self->m_Lane, [self] {
                if (self->m_Handler)
                    self->m_Handler->OnOpen(self);
            });
            self->Read();
        });
    }

    void Close() override { CloseSoon(); }

    void CloseSoon() override {
        asio::post(m_Stream.get_executor(), [self = shared_from_this()] { self->Drop(); });
    }

    /// The bytes are counted at once, against the bounds; the write follows on the connection's strand, in
    /// the order of the calls.
    void Send(std::shared_ptr<const std::string> text) override {
        std::vector<std::shared_ptr<SocketConnection>> dropped;
        bool isQueued = false;
        {
            const std::lock_guard lock(m_Site.Mutex);
            if (m_IsDropped)
                return;
            if (m_CountedSize + text->size() > m_Site.Limits.MaxQueuedPerSocket)
                dropped.push_back(DropLocked());
            // Past the bound in all, the peer that lets most pile up goes first, perhaps this one.
            while (!m_IsDropped && m_Site.QueuedBytes + text->size() > m_Site.Limits.MaxQueuedInAll) {
                SocketConnection* slowest = this;
                for (auto* socket : m_Site.Sockets)
                    if (socket->m_CountedSize > slowest->m_CountedSize + (slowest == this ? text->size() : 0))
                        slowest = socket;
                dropped.push_back(slowest->DropLocked());
            }
            if ((isQueued = !m_IsDropped)) {
                m_CountedSize += text->size();
                m_Site.AddQueued(text->size());
            }
        }
        for (const auto& socket : dropped)
            if (socket)
                socket->CloseSoon();
        if (isQueued)
            m_Site.Hand(m_Loop, [self = shared_from_this(), text = std::move(text)] {
                asio::post(self->m_Stream.get_executor(), [self, text] { self->Queue(text); });
            });
    }

private:
    /// An account's oldest socket makes room for its newest.
    void Admit() {
        std::shared_ptr<SocketConnection> oldest;
        {
            const std::lock_guard lock(m_Site.Mutex);
            if (m_IsDropped)
                return;
            m_IsAdmitted = true;
            m_Site.Sockets.insert(this);
            auto& ofAccount = m_Site.SocketsByAccount[m_Account];
            m_AccountEntry = ofAccount.insert(ofAccount.end(), this);
            m_Site.SharedSockets = int(m_Site.Sockets.size());
            if (int(ofAccount.size()) > m_Site.Limits.MaxSocketsPerAccount)
                oldest = ofAccount.front()->DropLocked();
        }
        if (oldest)
            oldest->CloseSoon();
    }

    /// With the site's mutex held: it counts no more, takes no more and leaves the site's lists. What it
    /// returns is to be closed once the mutex is let go: null if it is being destroyed, which waits for the
    /// mutex.
    std::shared_ptr<SocketConnection> DropLocked() {
        if (std::exchange(m_IsDropped, true))
            return nullptr;
        m_Site.RemoveQueued(std::exchange(m_CountedSize, 0));
        if (!std::exchange(m_IsAdmitted, false))
            return weak_from_this().lock();
        m_Site.Sockets.erase(this);
        auto& ofAccount = m_Site.SocketsByAccount[m_Account];
        ofAccount.erase(m_AccountEntry);
        if (ofAccount.empty())
            m_Site.SocketsByAccount.erase(m_Account);
        m_Site.SharedSockets = int(m_Site.Sockets.size());
        return weak_from_this().lock();
    }

    /// On the connection's strand: closes it and frees what waits for it, but for a write under way.
    void Drop() {
        std::shared_ptr<SocketConnection> kept; // let go once the mutex is
        {
            const std::lock_guard lock(m_Site.Mutex);
            kept = DropLocked();
        }
        if (std::exchange(m_IsClosed, true))
            return;
        // The stream's idle timer would otherwise wait out its time with no read to end it.
        m_Stream.set_option(websocket::stream_base::timeout{websocket::stream_base::none(),
                                                            websocket::stream_base::none(), false});
        ErrorCode error;
        m_Stream.next_layer().socket().close(error);
        m_Registration.reset();
        size_t freed = 0;
        while (m_Queue.size() > (m_IsWriting ? 1 : 0)) {
            freed += m_Queue.back()->size();
            m_Queue.pop_back();
        }
        Freed(freed);
    }

    /// The allocator keeps what is freed; once enough has gone with dropped peers, it is given back.
    void Freed(size_t size) {
        bool isReturned = false;
        {
            const std::lock_guard lock(m_Site.Mutex);
            isReturned = m_Site.AddFreed(size);
        }
        if (isReturned)
            malloc_trim(0);
    }

    void Queue(std::shared_ptr<const std::string> text) {
        if (m_IsClosed)
            return;
        m_Queue.push_back(std::move(text));
        if (m_Queue.size() == 1)
            WriteFirst();
    }

    void Read() {
        m_Stream.async_read(m_Buffer,
                            [self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        if (error) {
            Drop();
            return m_Site.Serve(m_Lane, [self = shared_from_this()] { self->m_Handler.reset(); });
        }
        // The next message is read once the serving strand has handled this one, so that a peer that sends
        // faster than it is served waits in its own buffers, not in the process's memory. Till then nothing
        // touches the buffer here.
        if (m_Stream.got_text())
            return m_Site.Serve(m_Lane, [self = shared_from_this()] {
                QuietLog::Catching([&] {
                    if (self->m_Handler)
                        self->m_Handler->OnText(
                            {static_cast<const char*>(self->m_Buffer.data().data()), self->m_Buffer.size()});
                });
                asio::post(self->m_Stream.get_executor(), [self] { self->ReadNext(); });
            });
        ReadNext();
    }

    void ReadNext() {
        m_Buffer.clear();
        // Thousands of sockets would otherwise each keep the room of their largest message.
        if (m_Buffer.capacity() > kKeptReadBufferSize)
            m_Buffer.shrink_to_fit();
        if (!m_IsClosed)
            Read();
    }

    void WriteFirst() {
        m_IsWriting = true;
        m_Stream.async_write(asio::buffer(*m_Queue.front()),
                             [self = shared_from_this()](ErrorCode error, size_t) {
                                 self->m_IsWriting = false;
                                 const size_t size = self->m_Queue.front()->size();
                                 self->m_Queue.pop_front();
                                 bool isDropped = false;
                                 {
                                     const std::lock_guard lock(self->m_Site.Mutex);
                                     if (!(isDropped = self->m_IsDropped)) {
                                         self->m_CountedSize -= size;
                                         self->m_Site.RemoveQueued(size);
                                     }
                                 }
                                 if (isDropped)
                                     self->Freed(size);
                                 if (error)
                                     return self->Drop();
                                 if (!self->m_Queue.empty() && !self->m_IsClosed)
                                     self->WriteFirst();
                             });
    }

    Site& m_Site;
    const size_t m_Lane, m_Loop;
    websocket::stream<beast::tcp_stream, false> m_Stream;
    std::optional<Registration> m_Registration;
    beast::flat_buffer m_Buffer;
    /// These on the connection's strand.
    std::deque<std::shared_ptr<const std::string>> m_Queue;
    bool m_IsWriting = false, m_IsClosed = false;
    /// These with the site's mutex held: the bytes queued that count against the bounds, none once dropped.
    size_t m_CountedSize = 0;
    bool m_IsDropped = false, m_IsAdmitted = false;
    std::list<SocketConnection*>::iterator m_AccountEntry;
    /// This on its lane's serving strand.
    std::unique_ptr<ISocketHandler> m_Handler;
    const std::string m_Account;
};

thread_local Site::Gathering* Site::t_Gathering = nullptr;

Site::Gathering::Gathering(Site& site) : m_Site(site), m_Outer(std::exchange(t_Gathering, this)) {}

Site::Gathering::~Gathering() {
    t_Gathering = m_Outer;
    if (!m_Handed.empty())
        m_Site.HandOn(std::move(m_Handed));
}

void Site::HandOn(std::vector<std::pair<size_t, Job>> handed) {
    std::vector<std::vector<Job>> byLoop(Outboxes.size());
    for (auto& [loop, job] : handed)
        byLoop[loop].push_back(std::move(job));
    for (size_t loop = 0; loop < byLoop.size(); ++loop) {
        if (byLoop[loop].empty())
            continue;
        Outbox& outbox = *Outboxes[loop];
        {
            const std::lock_guard lock(outbox.Mutex);
            std::move(byLoop[loop].begin(), byLoop[loop].end(), std::back_inserter(outbox.Jobs));
            if (std::exchange(outbox.IsPosted, true))
                continue;
        }
        asio::post(*Network[loop], [&outbox] {
            std::vector<Job> jobs;
            {
                const std::lock_guard lock(outbox.Mutex);
                jobs.swap(outbox.Jobs);
                outbox.IsPosted = false;
            }
            for (const Job& job : jobs)
                QuietLog::Catching(job);
        });
    }
}

void Site::Hand(size_t loop, Job job) {
    // On a serving strand it goes with the rest of what the handler hands on; from elsewhere, through the
    // handing thread.
    if (t_Gathering && &t_Gathering->m_Site == this) {
        t_Gathering->m_Handed.emplace_back(loop, std::move(job));
        return;
    }
    {
        const std::lock_guard lock(HandingMutex);
        Handed.emplace_back(loop, std::move(job));
        if (std::exchange(IsHandingPosted, true))
            return;
    }
    asio::post(Handing, [this] {
        decltype(Handed) handed;
        {
            const std::lock_guard lock(HandingMutex);
            handed.swap(Handed);
            IsHandingPosted = false;
        }
        HandOn(std::move(handed));
    });
}

class HttpConnection : public Peer, public std::enable_shared_from_this<HttpConnection> {
public:
    /// `loop` is the network loop that the socket's strand is on.
    HttpConnection(Site& site, size_t loop, tcp::socket socket)
        : m_Site(site), m_Loop(loop), m_Stream(std::move(socket)) {}

    ~HttpConnection() override { StopWaiting(); }

    /// Lists it with the site, from the thread that accepted it; the rest runs on its strand.
    void Start() {
        m_Registration.emplace(m_Site, weak_from_this());
        asio::dispatch(m_Stream.get_executor(), [self = shared_from_this()] {
            if (!self->m_Registration->IsOpen)
                return self->Close();
            self->Read();
        });
    }

    void CloseSoon() override {
        asio::post(m_Stream.get_executor(), [self = shared_from_this()] { self->Close(); });
    }

    /// Frees the descriptor at once, for a connection that is needed more.
    void Close() {
        StopWaiting();
        m_Stream.close();
        m_Registration.reset();
    }

    /// With the site's mutex held, by the one who chose it to close.
    void ForgetWaiting() { m_WaitingEntry.reset(); }

    asio::any_io_executor Executor() { return m_Stream.get_executor(); }

private:
    void Read() {
        // The limit depends on the path, so it is set once the header has been read; a declared length that
        // is over it is answered then, and a chunked body is stopped where it passes it.
        m_Parser.emplace().body_limit(boost::none);
        m_BodyLimit = kMaxBodySize;
        m_Stream.expires_after(m_Site.IdleLimit);
        {
            const std::lock_guard lock(m_Site.Mutex);
            m_WaitingEntry = m_Site.Waiting.insert(m_Site.Waiting.end(), weak_from_this());
        }
        ReadHead();
    }

    /// Reads until the buffer holds the request's head, which is looked at as it came before the parser
    /// takes it: the parser joins folded lines.
    void ReadHead() {
        const std::string_view read(static_cast<const char*>(m_Buffer.data().data()), m_Buffer.size());
        if (const auto [end, isFound] = HeadEnd{}(read.begin(), read.end()); isFound)
            return OnHead(size_t(end - read.begin()));
        m_Stream.async_read_some(m_Buffer.prepare(kKeptReadBufferSize),
                                 [self = shared_from_this()](ErrorCode error, size_t size) {
                                     self->m_Buffer.commit(size);
                                     // What came before the end is the parser's to refuse, as it is without
                                     // one.
                                     if (error == asio::error::eof && self->m_Buffer.size() > 0)
                                         return self->OnHead(self->m_Buffer.size());
                                     if (error)
                                         return self->OnHeader(error);
                                     self->ReadHead();
                                 });
    }

    void OnHead(size_t size) {
        const std::string_view head(static_cast<const char*>(m_Buffer.data().data()), size);
        if (const std::string_view fault = FramingFault(head); !fault.empty())
            return Refuse(fault);
        http::async_read_header(
            m_Stream, m_Buffer, *m_Parser,
            [self = shared_from_this()](ErrorCode error, size_t) { self->OnHeader(error); });
    }

    void Refuse(std::string_view fault) {
        StopWaiting();
        Reply(Response::Error(Status::BadRequest, std::string(fault)), false);
    }

    void StopWaiting() {
        const std::lock_guard lock(m_Site.Mutex);
        if (m_WaitingEntry)
            m_Site.Waiting.erase(*std::exchange(m_WaitingEntry, std::nullopt));
    }

    /// A path that takes large bodies decides on the headers whether the body is read at all.
    void OnHeader(ErrorCode error) {
        if (error)
            return OnRead(error);
        if (const std::string_view fault = FramingFault(m_Parser->get()); !fault.empty())
            return Refuse(fault);
        // Every lane has the same routes, so the first tells whether there is a rule at all.
        const std::string_view target = m_Parser->get().target();
        if (!m_Site.Lanes.front().Routes->FindLargeBody(std::string(target.substr(0, target.find('?')))))
            return ReadBody();
        Request headers = ToRequest(m_Parser->get(), m_Stream.socket());
        const size_t lane = m_Site.LaneOf(headers);
        const auto* rule = m_Site.Lanes[lane].Routes->FindLargeBody(headers.Path);
        m_Site.Serve(lane, [self = shared_from_this(), rule, headers = std::move(headers)] {
            std::optional<Response> refusal = rule->Refuse(headers);
            asio::post(self->m_Stream.get_executor(), [self, rule, refusal = std::move(refusal)]() mutable {
                if (refusal) {
                    self->StopWaiting();
                    return self->Reply(std::move(*refusal), false);
                }
                self->m_BodyLimit = rule->Limit;
                self->ReadBody();
            });
        });
    }

    void ReadBody() {
        m_Parser->body_limit(m_BodyLimit);
        if (const auto length = m_Parser->content_length(); length && *length > m_BodyLimit)
            return OnRead(http::error::body_limit);
        http::async_read(m_Stream, m_Buffer, *m_Parser,
                         [self = shared_from_this()](ErrorCode error, size_t) { self->OnRead(error); });
    }

    void OnRead(ErrorCode error) {
        StopWaiting();
        if (error == http::error::body_limit) {
            const std::string_view target = m_Parser->get().target();
            return Reply(m_Site.Lanes.front().Routes->Refused(
                             std::string(target.substr(0, target.find('?'))), Status::PayloadTooLarge,
                             fmt::format("The body is over {0} MB", m_BodyLimit >> 20)),
                         false);
        }
        if (error && m_Parser->got_some() && m_Stream.socket().is_open())
            return Reply(Response::Error(Status::BadRequest, "This is not an HTTP request"), false);
        if (error)
            return;

        Message& message = m_Parser->get();
        Request request = ToRequest(message, m_Stream.socket());
        const size_t lane = m_Site.LaneOf(request);
        if (const auto* route = m_Site.Lanes[lane].Routes->FindSocket(request.Path);
            route && websocket::is_upgrade(message))
            return Upgrade(lane, *route, std::move(request));
        // Here rather than on the serving strand, which every request of its lane waits for.
        m_Site.Lanes[lane].Routes->Read(request);
        m_Site.Serve(lane, [self = shared_from_this(), lane, request = std::move(request),
                            keepAlive = message.keep_alive()] {
            self->m_Site.Lanes[lane].Dispatch(request, [self, keepAlive](Response response) {
                self->m_Site.Hand(self->m_Loop, [self, keepAlive, response = std::move(response)]() mutable {
                    asio::post(self->m_Stream.get_executor(),
                               [self, keepAlive, response = std::move(response)]() mutable {
                                   self->Reply(std::move(response), keepAlive);
                               });
                });
            });
        });
    }

    /// The lane's route accepts on its serving strand; the connection becomes a websocket of that lane back
    /// on its own.
    void Upgrade(size_t lane, const Router::SocketRoute& route, Request request) {
        m_Site.Serve(lane, [self = shared_from_this(), lane, &route, request = std::move(request)] {
            std::unique_ptr<ISocketHandler> handler;
            std::optional<Response> refusal;
            try {
                handler = route.Accept(request);
            } catch (const Refusal& thrown) {
                refusal = thrown.Answer;
            }
            std::string account = handler ? handler->Account() : "";
            asio::post(self->m_Stream.get_executor(),
                       [self, lane, &route, refusal = std::move(refusal), handler = std::move(handler),
                        account = std::move(account)]() mutable {
                           if (refusal)
                               return self->Reply(std::move(*refusal), false);
                           self->BecomeSocket(lane, route, std::move(handler), std::move(account));
                       });
        });
    }

    void BecomeSocket(size_t lane, const Router::SocketRoute& route, std::unique_ptr<ISocketHandler> handler,
                      std::string account) {
        std::make_shared<SocketConnection>(m_Site, lane, m_Loop, m_Stream.release_socket(),
                                           std::move(handler), std::move(account))
            ->Accept(m_Parser->get(), route.Subprotocol);
    }

    void Reply(Response response, bool keepAlive) {
        // No route takes HEAD: its refusal, like every answer to it, is the headers alone.
        if (m_Parser && m_Parser->is_header_done() && m_Parser->get().method() == http::verb::head)
            response.Body.clear();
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
    const size_t m_Loop;
    beast::tcp_stream m_Stream;
    std::optional<Registration> m_Registration;
    /// This with the site's mutex held.
    std::optional<std::list<std::weak_ptr<HttpConnection>>::iterator> m_WaitingEntry;
    beast::flat_buffer m_Buffer;
    std::optional<http::request_parser<http::string_body>> m_Parser;
    size_t m_BodyLimit = 0;
    http::response<http::string_body> m_Reply;
};

} // namespace

struct Listener::Implementation {
    Implementation(int threads, int lanes)
        : Network(Loops(std::clamp(threads, 1, 64))),
          Serving(Loops(std::clamp(lanes, 1, kMaxLanes))),
          Handing(1),
          Shared(Pointers(Network), Pointers(Serving), Handing) {}

    /// Each loop is run by a thread of its own: the network's, each lane's and the handing one. A loop of
    /// one thread takes its work without waking another, and the threads wait on no lock that all share.
    static std::vector<std::unique_ptr<Loop>> Loops(int count) {
        std::vector<std::unique_ptr<Loop>> loops;
        for (int index = 0; index < count; ++index)
            loops.push_back(std::make_unique<Loop>(1));
        return loops;
    }

    static std::vector<Loop*> Pointers(const std::vector<std::unique_ptr<Loop>>& loops) {
        std::vector<Loop*> pointers;
        for (const auto& loop : loops)
            pointers.push_back(loop.get());
        return pointers;
    }

    std::vector<std::unique_ptr<Loop>> Network, Serving;
    Loop Handing;
    Site Shared;
    /// The acceptor, its timer and the signals are touched only here, on the first network loop.
    Strand Accepting{asio::make_strand(*Network.front())};
    tcp::acceptor Acceptor{Accepting};
    asio::steady_timer RetryTimer{Accepting};
    asio::signal_set Signals{Accepting};
    /// The network loop of the next connection, on the accepting strand.
    size_t NextLoop = 0;

    void Accept() {
        // Each connection on a strand of its own, the loops taken in turn.
        const size_t loop = std::exchange(NextLoop, (NextLoop + 1) % Network.size());
        Acceptor.async_accept(asio::make_strand(*Network[loop]),
                              [this, loop](ErrorCode error, tcp::socket socket) {
                                  if (!Acceptor.is_open())
                                      return;
                                  if (error) {
                                      // Most likely out of file descriptors, held by something other than
                                      // connections.
                                      if (MakeRoom([this] { asio::post(Accepting, [this] { Accept(); }); }))
                                          return;
                                      RetryTimer.expires_after(kAcceptRetryPause);
                                      return RetryTimer.async_wait([this](ErrorCode) { Accept(); });
                                  }
                                  // Near the limit a request still gets in, at the cost of one that is slow
                                  // to come.
                                  if (Count() >= Shared.MaxConnections && !MakeRoom({}))
                                      return WaitForRoom(loop, std::move(socket), kRoomTries);
                                  Serve(loop, std::move(socket));
                              });
    }

    void Serve(size_t loop, tcp::socket socket) {
        ErrorCode error;
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<HttpConnection>(Shared, loop, std::move(socket))->Start();
        Accept();
    }

    /// Over the bound, with no connection listed as waiting for a request. One just accepted is listed only
    /// once its own loop has begun to read, and under load the loops can fall behind the acceptor: closing
    /// the new connection then would drop a request that has already come. It waits a little for room, and
    /// the acceptor with it, before it is turned away.
    void WaitForRoom(size_t loop, tcp::socket socket, int triesLeft) {
        RetryTimer.expires_after(kRoomPause);
        RetryTimer.async_wait(
            [this, loop, triesLeft, held = std::make_shared<tcp::socket>(std::move(socket))](ErrorCode) {
                if (!Acceptor.is_open())
                    return;
                if (Count() < Shared.MaxConnections || MakeRoom({}))
                    return Serve(loop, std::move(*held));
                if (triesLeft > 0)
                    return WaitForRoom(loop, std::move(*held), triesLeft - 1);
                ErrorCode error;
                held->close(error);
                Accept();
            });
    }

    size_t Count() {
        const std::lock_guard lock(Shared.Mutex);
        return Shared.Peers.size();
    }

    /// Closes the connection that has waited longest for a request, if any waits, and then runs `then`.
    bool MakeRoom(std::function<void()> then) {
        std::shared_ptr<HttpConnection> longest;
        {
            const std::lock_guard lock(Shared.Mutex);
            // One that is being destroyed takes its own entry out.
            for (auto entry = Shared.Waiting.begin(); !longest && entry != Shared.Waiting.end(); ++entry)
                if ((longest = entry->lock())) {
                    longest->ForgetWaiting();
                    Shared.Waiting.erase(entry);
                    break;
                }
        }
        if (!longest)
            return false;
        const auto executor = longest->Executor();
        asio::post(executor, [longest = std::move(longest), then = std::move(then)] {
            longest->Close();
            if (then)
                then();
        });
        return true;
    }

    /// On the accepting strand, so that no connection is accepted after it.
    void CloseAll() {
        ErrorCode error;
        Acceptor.close(error);
        RetryTimer.cancel();
        Signals.cancel();
        std::list<std::weak_ptr<Peer>> peers;
        {
            const std::lock_guard lock(Shared.Mutex);
            Shared.IsStopping = true;
            peers = Shared.Peers;
        }
        for (const auto& peer : peers)
            if (const auto open = peer.lock())
                open->CloseSoon();
    }
};

Listener::Listener(const std::string& host, int port, const ListenerLimits& limits, int threads, int lanes)
    : m_Implementation(std::make_unique<Implementation>(threads, lanes)) {
    auto& self = *m_Implementation;
    self.Shared.Limits = limits;
    self.Shared.IdleLimit = std::chrono::milliseconds(int64_t(limits.IdleLimit.TotalMilliseconds()));
    self.Acceptor = tcp::acceptor(
        self.Accepting, *tcp::resolver(*self.Network.front()).resolve(host, std::to_string(port)).begin());
}

Listener::~Listener() = default;

int Listener::Port() const {
    return m_Implementation->Acceptor.local_endpoint().port();
}

int Listener::Lanes() const {
    return int(m_Implementation->Shared.Serving.size());
}

Listener::Usage Listener::CurrentUsage() const {
    const Site& site = m_Implementation->Shared;
    return {site.SharedQueuedBytes, site.MostQueuedBytes, site.SharedConnections, site.SharedSockets};
}

void Listener::Run(std::vector<Lane> lanes) {
    auto& self = *m_Implementation;
    if (lanes.size() != self.Shared.Serving.size())
        throw std::invalid_argument(fmt::format("{0} lanes were given to a listener of {1}", lanes.size(),
                                                self.Shared.Serving.size()));
    // What is open by now, the database included, stays open; the spare room is for the rest.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY)
        self.Shared.MaxConnections = size_t(std::max<rlim_t>(
            1, files.rlim_cur - std::min<rlim_t>(files.rlim_cur, OpenDescriptorCount() +
                                                                     self.Shared.Limits.SpareDescriptors)));
    self.Shared.Lanes = std::move(lanes);
    asio::post(self.Accepting, [&self] { self.Accept(); });
    // The first network loop, which accepts, runs here until it stops; the others are kept running until
    // then, and each ends once what it holds has ended.
    std::vector<Loop*> others{&self.Handing};
    for (const auto& loop : self.Network | std::views::drop(1))
        others.push_back(loop.get());
    for (const auto& loop : self.Serving)
        others.push_back(loop.get());
    {
        std::vector<asio::executor_work_guard<Loop::executor_type>> kept;
        std::vector<std::jthread> threads;
        for (size_t index = 0; index < others.size(); ++index) {
            Loop* loop = others[index];
            kept.push_back(asio::make_work_guard(*loop));
            // The first network loop's thread is the caller's, and keeps its name.
            const std::string name = index == 0 ? std::string("handing")
                                     : index < self.Network.size()
                                         ? fmt::format("network {0}", index)
                                         : fmt::format("lane {0}", index - self.Network.size());
            threads.emplace_back([loop, name] {
                NameThread(name);
                loop->run();
            });
        }
        self.Network.front()->run();
        kept.clear();
    }
    // A loop that had ended may have been handed something since, such as a closed socket's handler for its
    // lane to let go: run them all here until none has anything left.
    for (bool isAnyRun = true; isAnyRun;) {
        isAnyRun = false;
        for (Loop* loop : others) {
            loop->restart();
            isAnyRun |= loop->run() > 0;
        }
        self.Network.front()->restart();
        isAnyRun |= self.Network.front()->run() > 0;
    }
}

void Listener::Defer(int lane, std::function<void()> action) {
    Site& site = m_Implementation->Shared;
    asio::post(site.Serving.at(size_t(lane)), [&site, action = std::move(action)] {
        const Site::Gathering gathering(site);
        action();
    });
}

void Listener::Gather(const std::function<void()>& action) {
    const Site::Gathering gathering(m_Implementation->Shared);
    action();
}

void Listener::Stop() {
    asio::post(m_Implementation->Accepting, [this] { m_Implementation->CloseAll(); });
}

void Listener::StopOnSignals() {
    asio::post(m_Implementation->Accepting, [this] {
        auto& signals = m_Implementation->Signals;
        signals.add(SIGINT);
        signals.add(SIGTERM);
        signals.async_wait([this](ErrorCode error, int) {
            if (!error)
                m_Implementation->CloseAll();
        });
    });
}

} // namespace Corvanta::Server
