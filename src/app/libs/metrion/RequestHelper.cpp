/*
 * Sends the analytics client's calls as JSON POSTs and turns the replies into typed results. Both
 * public calls go through SendRequestAsync, which adds the API key, awaits the response and checks
 * its status before handing the body back for parsing. They share m_ServerUnavailable: a 404 sets
 * it, and later calls then throw without reaching the network.
 */
#include "app/libs/metrion/RequestHelper.h"

#include "app/libs/host/LibraryHost.h"
#include "app/libs/web/WebRequest.h"

namespace Corvanta::Metrion::Client {
namespace {

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    RequestTimeout = 408,
    Conflict = 409,
    RequestEntityTooLarge = 413,
    TooManyRequests = 429,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504
};
// Gives the enumerators names at run time; a code added to the enum must be listed here too.
BOOST_DESCRIBE_ENUM(Status, BadRequest, Unauthorized, Forbidden, NotFound, MethodNotAllowed, RequestTimeout,
                    Conflict, RequestEntityTooLarge, TooManyRequests, InternalServerError, NotImplemented,
                    BadGateway, ServiceUnavailable, GatewayTimeout)

} // namespace

Task<GetConfigResult> RequestHelper::GetConfigAsync(CancellationToken token) {
    co_return Json::Read<GetConfigResult>(co_await SendRequestAsync("/GetConfig", {}, token),
                                          {.IgnoreCase = true});
}

Task<LogEventsResult> RequestHelper::LogEventsAsync(std::vector<Json::Object> events,
                                                    CancellationToken token) {
    // The list was taken by value, so the key is added to this call's own copies. Each event
    // carries it as well as the body.
    for (Json::Object& event : events)
        event["ApiKey"] = m_ApiKey;
    Json::Object body;
    body["Events"] = Json::ToValue(events);
    co_return Json::Read<LogEventsResult>(co_await SendRequestAsync("/LogEvents", std::move(body), token),
                                          {.IgnoreCase = true});
}

Task<std::string> RequestHelper::SendRequestAsync(std::string endpoint, Json::Object body,
                                                  CancellationToken token) {
    if (m_ServerUnavailable)
        throw MetrionRequestException("RequestHelper: SendRequestAsync: Server is unavailable");
    body["ApiKey"] = m_ApiKey;
    HttpHeaders headers;
    if (Debug)
        headers["METRION_DEBUG"] = "true";

    const HttpResponse response = co_await WebRequest::SendDataAsync(
        MakePost(ILibraryHost::Current().Analytics() + endpoint, Json::Serialize(body)), headers,
        VLW::WebRequests::kDefaultTimeoutSeconds, token);
    // Must come before the body is returned, or an error page would reach the JSON reader.
    ThrowOnErrorStatus(response.Status);
    co_return response.Body;
}

void RequestHelper::ThrowOnErrorStatus(int status) {
    // Errors are 400 to 599; a 204 or a 302 returns normally.
    if (status < 400 || status >= 600)
        return;
    const std::string message =
        fmt::format("RequestHelper: SendRequestAsync: Response status code was [{0}]", Status(status));
    // Codes without a case of their own, listed or not, end in the default: 503 and 418 both throw
    // the plain MetrionException, which a handler for MetrionRequestException does not catch.
    switch (Status(status)) {
    case Status::NotFound: m_ServerUnavailable = true; [[fallthrough]];
    case Status::BadRequest: throw MetrionRequestException(message);
    case Status::Unauthorized:
        throw MetrionRequestException(message + ". API Key rejected, are you sure its correct!");
    case Status::RequestTimeout: throw MetrionRequestException(message + ". Request timed out");
    case Status::InternalServerError: throw MetrionInternalServerErrorException(message);
    default: throw MetrionException(message);
    }
}

} // namespace Corvanta::Metrion::Client
