/*
 * Finds what answers a request by exact path, then method, then path prefix, and turns what a
 * handler throws into an error reply. Plain and read routes are both wrapped as later handlers, so
 * `Answer` has one kind to call. `Read` may run first and leave its result in the request;
 * otherwise the route's wrapper reads when it is answered. The lookups take no lock, so the routes
 * must all be added before threads share the router.
 */
#include "server/http/Router.h"

#include "core/data/Json.h"
#include "server/http/QuietLog.h"

#include <arpa/inet.h>

#include <array>

namespace Corvanta::Server {

// Keeps the exception rather than letting it out, so that a failed early read surfaces only when
// the handler calls `As`, inside the `try` of `Answer`.
Reading::Reading(const std::function<std::any()>& read) {
    try {
        m_Value = read();
    } catch (...) {
        m_Error = std::current_exception();
    }
}

std::string Request::Header(std::string_view lowerCaseName) const {
    const auto* value = Headers.Find(lowerCaseName);
    return value ? *value : "";
}

// The first matching pair wins, and the name is compared as it was sent. Decoding comes after the
// split, so an encoded "&" stays in its value: for "a=1&b=x%26y", b gives "x&y".
std::string Request::QueryValue(std::string_view name) const {
    const std::string prefix = std::string(name) + "=";
    for (const auto& pair : Strings::Split(Query, "&"))
        if (pair.starts_with(prefix))
            return Strings::UrlDecode(pair.substr(prefix.size()));
    return "";
}

std::vector<std::string> NetworksHolding(const std::string& network) {
    std::vector<std::string> holding{network};
    if (std::array<uint8_t, 4> v4{}; inet_pton(AF_INET, network.c_str(), v4.data()) == 1) {
        for (const int bits : {24, 16}) {
            // The widths are whole bytes and go from narrow to wide, so one array can be cleared
            // further each time: 24 / 8 keeps three bytes, then 16 / 8 keeps two.
            std::fill(v4.begin() + bits / 8, v4.end(), 0);
            holding.push_back(fmt::format("{0}.{1}.{2}.{3}/{4}", v4[0], v4[1], v4[2], v4[3], bits));
        }
        return holding;
    }
    const size_t slash = network.find('/');
    std::array<uint8_t, 16> v6{};
    // Only an address with a slash is widened as IPv6; one without is returned alone. The length
    // after the slash is not looked at.
    if (slash == network.npos || inet_pton(AF_INET6, network.substr(0, slash).c_str(), v6.data()) != 1)
        return holding;
    for (const int bits : {48, 32}) {
        std::fill(v6.begin() + bits / 8, v6.end(), 0);
        std::array<char, INET6_ADDRSTRLEN> text{};
        inet_ntop(AF_INET6, v6.data(), text.data(), text.size());
        holding.push_back(fmt::format("{0}/{1}", text.data(), bits));
    }
    return holding;
}

Response Response::Error(Server::Status status, std::string_view message) {
    return {status, Json::Serialize(Json::Object{{"Message", message}})};
}

void Router::Add(std::string method, std::string path, Handler handler) {
    AddLater(std::move(method), std::move(path),
             [handler = std::move(handler)](const Request& request, const Reply& reply) {
                 reply(handler(request));
             });
}

void Router::AddLater(std::string method, std::string path, LaterHandler handler) {
    m_HandlersByPath[path].Add(std::move(method), std::move(handler));
}

void Router::AddRead(std::string method, std::string path, Reader reader, ReadHandler handler) {
    // The reader is stored twice, here for `Read` and below in the handler. This copy must come
    // first, since the next statement moves the method, path and reader away.
    m_ReadersByPath[path].Add(method, reader);
    AddLater(std::move(method), std::move(path),
             [reader = std::move(reader), handler = std::move(handler)](const Request& request,
                                                                        const Reply& reply) {
                 if (request.Read)
                     return reply(handler(request, *request.Read));
                 // Reading here goes through a `Reading` too, so the handler meets a reader's
                 // exception at the same point whether or not the request was read early.
                 reply(handler(request, Reading([&] { return reader(request); })));
             });
}

void Router::Read(Request& request) const {
    if (request.Read)
        return;
    const auto readers = m_ReadersByPath.find(request.Path);
    if (readers == m_ReadersByPath.end())
        return;
    if (const Reader* reader = readers->second.Find(request.Method))
        request.Read = std::make_shared<const Reading>([&] { return (*reader)(request); });
}

void Router::AddFallback(std::string prefix, Handler handler) {
    m_Fallbacks.Add(std::move(prefix), std::move(handler));
}

void Router::AddSocket(std::string path, SocketRoute route) {
    // `emplace` keeps the first route if a path is added twice, whereas `AllowLargeBody` replaces
    // the earlier rule.
    m_Sockets.emplace(std::move(path), std::move(route));
}

void Router::Answer(const Request& request, const Reply& reply) const {
    const LaterHandler* handler = nullptr;
    if (const auto handlers = m_HandlersByPath.find(request.Path); handlers != m_HandlersByPath.end()) {
        handler = handlers->second.Find(request.Method);
        // A known path with the wrong method ends here with a 405, even if a fallback's prefix
        // would cover it.
        if (!handler)
            return reply(Refused(request.Path, Status::MethodNotAllowed, "This path takes another method"));
    }
    const Handler* fallback = nullptr;
    for (const auto& [prefix, candidate] : m_Fallbacks)
        if (!handler && !fallback && request.Path.starts_with(prefix))
            fallback = &candidate;
    if (!handler && !fallback)
        return reply(Refused(request.Path, Status::NotFound, "There is nothing at this path"));

    // A reply that the handler has given stays given, whatever it throws afterwards.
    const auto isAnswered = std::make_shared<bool>(false);
    // The flag is shared because a later handler may keep its reply after `Answer` has returned.
    // It is set before the reply is passed on, so if `reply` itself throws, no second answer
    // follows.
    const Reply once = [isAnswered, reply](Response response) {
        *isAnswered = true;
        reply(std::move(response));
    };
    std::optional<Response> failure;
    try {
        if (handler)
            (*handler)(request, once);
        else
            once((*fallback)(request));
    } catch (const Refusal& refusal) {
        failure = refusal.Answer;
    } catch (const Json::Exception& error) {
        failure = Response::Error(Status::BadRequest, error.what());
    } catch (const std::exception& error) {
        // Only the path is logged: queries, headers and bodies hold keys and dates of birth.
        QuietLog::Error(fmt::format("{0} failed: {1}", request.Path, error.what()));
        failure = Response::Error(Status::InternalServerError, "The server could not do this");
    }
    if (failure && !*isAnswered)
        reply(std::move(*failure));
}

Response Router::Refused(const std::string& path, Status status, std::string_view message) const {
    // An unset page function and one that gives nothing for this path both end in the JSON reply.
    if (m_RefusalPage)
        if (auto page = m_RefusalPage(path, status))
            return std::move(*page);
    return Response::Error(status, message);
}

void Router::AllowLargeBody(std::string path, LargeBody rule) {
    m_LargeBodies[std::move(path)] = std::move(rule);
}

const Router::LargeBody* Router::FindLargeBody(const std::string& path) const {
    const auto rule = m_LargeBodies.find(path);
    return rule == m_LargeBodies.end() ? nullptr : &rule->second;
}

const Router::SocketRoute* Router::FindSocket(const std::string& path) const {
    const auto route = m_Sockets.find(path);
    return route == m_Sockets.end() ? nullptr : &route->second;
}

} // namespace Corvanta::Server
