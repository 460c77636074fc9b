#pragma once

#include "core/data/OrderedMap.h"

#include <any>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvanta::Server {

enum class Status {
    Ok = 200,
    Accepted = 202,
    SeeOther = 303,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    PayloadTooLarge = 413,
    InternalServerError = 500,
    ServiceUnavailable = 503,
};

/// What a route's reader made of a request (see `Router::AddRead`): the value it gave, or what it threw.
class Reading {
public:
    /// Never throws: what `read` throws is kept.
    explicit Reading(const std::function<std::any()>& read);

    /// Throws what the reader threw.
    template <typename Value>
    const Value& As() const {
        if (m_Error)
            std::rethrow_exception(m_Error);
        return std::any_cast<const Value&>(m_Value);
    }

private:
    std::any m_Value;
    std::exception_ptr m_Error;
};

struct Request {
    std::string Method, Path, Query, Body;
    OrderedMap<std::string, std::string> Headers; ///< Names in lower case.

    /// Where it comes from: the peer's address, or the last that `X-Forwarded-For` names if the peer is a
    /// proxy on this machine. An IPv6 address is cut to its /64, which one household holds whole.
    std::string Network;

    /// What its route's reader made of it where it was received, if it has been read: see `Router::Read`.
    std::shared_ptr<const Reading> Read;

    /// Empty if absent.
    std::string Header(std::string_view lowerCaseName) const;
    std::string QueryValue(std::string_view name) const;
};

/// A caller's network and those that hold it, narrowest first: an IPv4 address, its /24 and its /16, or an
/// IPv6 /64, its /48 and its /32. Whoever holds one wider network holds many of the narrower ones in it
/// (a /48 holds 65,536 /64s), so a limit that is shared counts at each of them. A network that is no address
/// (a test's, or none) holds only itself.
std::vector<std::string> NetworksHolding(const std::string& network);

/// Bodies are JSON unless they say otherwise.
struct Response {
    Server::Status Status = Status::Ok;
    std::string Body;
    std::string ContentType = "application/json; charset=utf-8";
    /// Sent besides the content type, as they stand.
    std::vector<std::pair<std::string, std::string>> Headers;

    static Response Error(Server::Status status, std::string_view message);
};

/// Thrown by a handler to answer with an error.
struct Refusal : std::runtime_error {
    explicit Refusal(Response response) : std::runtime_error(response.Body), Answer(std::move(response)) {}
    Refusal(Status status, std::string_view message) : Refusal(Response::Error(status, message)) {}

    Response Answer;
};

/// The server's end of a websocket.
class ISocket {
public:
    virtual ~ISocket() = default;

    /// Queues a text. A peer that lets too much pile up is dropped.
    virtual void Send(std::shared_ptr<const std::string> text) = 0;
    /// Ends the connection at once; what waits to be sent is dropped.
    virtual void Close() = 0;
};

/// What a service does with one websocket. It is destroyed when the connection ends.
class ISocketHandler {
public:
    virtual ~ISocketHandler() = default;
    /// Whose socket it is: an account may only hold so many.
    virtual const std::string& Account() const = 0;

    virtual void OnOpen(std::weak_ptr<ISocket> socket) = 0;
    virtual void OnText(std::string_view text) = 0;
};

/// The route tables of all services.
class Router {
public:
    using Handler = std::function<Response(const Request&)>;
    /// Takes the reply when it is ready, at once or later on the serving thread.
    using Reply = std::function<void(Response)>;
    /// A handler that answers later, for work that must not hold up the serving thread. What it throws
    /// before it returns becomes the reply, as a handler's does.
    using LaterHandler = std::function<void(const Request&, Reply)>;

    struct SocketRoute {
        std::string Subprotocol;
        std::function<std::unique_ptr<ISocketHandler>(const Request&)> Accept; ///< May throw a `Refusal`.
    };

    void Add(std::string method, std::string path, Handler handler);
    void AddLater(std::string method, std::string path, LaterHandler handler);

    /// Reads a request's body into what its handler takes.
    using Reader = std::function<std::any(const Request&)>;
    using ReadHandler = std::function<Response(const Request&, const Reading&)>;
    /// A route whose request is read apart from its handling, so that the reading can be done on the thread
    /// that received it, before it waits for its serving thread: the reader needs nothing of the service and
    /// may run on any thread, beside the handlers of every lane. What it throws is thrown again where the
    /// handler asks for the value, as if the handler had thrown it there.
    void AddRead(std::string method, std::string path, Reader reader, ReadHandler handler);
    /// Reads the request with its route's reader, if it has one and it has not been read. Any thread may
    /// call this; a request that is not read is read when it is answered.
    void Read(Request& request) const;
    /// Answers every path under `prefix` that has no handler of its own, whatever its method.
    void AddFallback(std::string prefix, Handler handler);
    void AddSocket(std::string path, SocketRoute route);

    /// A path that takes bodies over the usual 1 MB, up to `Limit`. `Refuse` sees the request before its body
    /// is read, with none, and answers those that may not send one; the body of the others is read.
    struct LargeBody {
        size_t Limit = 0;
        std::function<std::optional<Response>(const Request&)> Refuse;
    };
    void AllowLargeBody(std::string path, LargeBody rule);
    /// Null for a path that takes only the usual bodies.
    const LargeBody* FindLargeBody(const std::string& path) const;

    /// What the router answers a browser, in place of JSON, when it refuses a request for one of its pages
    /// itself: none for a path that is no page. Called on any thread.
    using RefusalPage = std::function<std::optional<Response>(const std::string& path, Status status)>;
    void SetRefusalPage(RefusalPage page) { m_RefusalPage = std::move(page); }
    /// The router's own refusal of a request for that path, such as an unknown path or method, or a body
    /// too large: the page for it if there is one, or else JSON with the message.
    Response Refused(const std::string& path, Status status, std::string_view message) const;

    /// Never throws: whatever goes wrong becomes an error reply, which `reply` takes like any other.
    void Answer(const Request& request, const Reply& reply) const;

    /// Null if there is none.
    const SocketRoute* FindSocket(const std::string& path) const;

private:
    std::map<std::string, OrderedMap<std::string, LaterHandler>> m_HandlersByPath;
    std::map<std::string, OrderedMap<std::string, Reader>> m_ReadersByPath;
    OrderedMap<std::string, Handler> m_Fallbacks;
    std::map<std::string, SocketRoute> m_Sockets;
    std::map<std::string, LargeBody> m_LargeBodies;
    RefusalPage m_RefusalPage;
};

} // namespace Corvanta::Server
