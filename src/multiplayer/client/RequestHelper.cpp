#include "multiplayer/client/RequestHelper.h"

#include "app/libs/web/WebRequest.h"
#include "core/Log.h"
#include "multiplayer/client/PlexorSettings.h"
#include "multiplayer/client/ServiceRequests.h"

#include <boost/beast/http/status.hpp>

namespace Corvanta::Plexor::Client::Internal {
namespace {

constexpr const char* PLEXOR_GAME_HEADER = "Plexor.Game";
constexpr const char* PLEXOR_PLATFORM_HEADER = "Plexor.Platform";
constexpr const char* PLEXOR_CROSSPLAY_HEADER = "Plexor.CrossPlay";

/// The headers that may be logged.
HttpHeaders PublicHeaders() {
    return {{PLEXOR_GAME_HEADER, ToString(PlexorSettings::CurrentGame())},
            {PLEXOR_PLATFORM_HEADER, ToString(PlexorSettings::CurrentPlatform())},
            {PLEXOR_CROSSPLAY_HEADER, PlexorSettings::CrossPlay() ? "True" : "False"}};
}

/// "NotFound" for 404, and the number for a status that has no name.
std::string StatusName(int status) {
    namespace http = boost::beast::http;
    const http::status known = http::int_to_status(unsigned(status));
    return known == http::status::unknown
               ? std::to_string(status)
               : Strings::Replace(std::string(http::obsolete_reason(known)), " ", "");
}

[[noreturn]] void Fail(const std::string& endpoint, const std::string& body, const HttpHeaders& headers,
                       const HttpResponse& response) {
    // That one body holds the service key.
    const std::string payload = endpoint == PlayerAuthenticatesArgs::kPath ? "" : body;

    // Several devices race to move for an absent player, and a player's own device races the others when
    // its time runs out: all but one fail as a matter of course, the move of that number already made.
    const bool isMove = endpoint == PlayerSubmitsGameEventForAnotherPlayerArgs::kPath ||
                        endpoint == PlayerSubmitsGameEventArgs::kPath;
    const bool isRoutine = endpoint == PlayerSubmitsGameEventForAnotherPlayerArgs::kPath ||
                           (isMove && response.Status == int(boost::beast::http::status::conflict));
    if (!isRoutine)
        Log::Error(fmt::format("Error when calling [{0}] with payload [{1}]. StatusCode: "
                               "[{2}]\r\n\r\nHeaders:[{3}]\r\n\r\nResponse: [{4}]",
                               endpoint, payload, StatusName(response.Status), Json::Write(headers),
                               response.Body));

    if (!response.Body.empty())
        if (const auto failure = ExceptionForServiceType(Json::TypeNameOf(Json::Parse(response.Body))))
            std::rethrow_exception(failure);
    throw UnhandledCloudException(endpoint, response.Status, payload, response.Body);
}

} // namespace

Task<std::string> RequestHelper::Post(std::string endpoint, std::string body) {
    const HttpHeaders publicHeaders = PublicHeaders();
    HttpHeaders headers = publicHeaders;
    // The service acts for the caller only once the caller has proved who it is; otherwise anyone could
    // join, move or resign in another player's name.
    const std::string authorization = m_Authorization.GetAuthorization();
    headers["Authorization"] = authorization;

    const HttpResponse response = co_await WebRequest::SendDataAsync(
        MakePost(m_Settings.BaseUrl() + endpoint, body), headers, int(m_Settings.Timeout().TotalSeconds()),
        m_CancellationTokenSource.Token());
    if (response.Status == int(boost::beast::http::status::unauthorized))
        m_Authorization.OnAuthorizationRefused(authorization);
    if (!response.IsSuccess())
        Fail(endpoint, body, publicHeaders, response);
    co_return response.Body;
}

} // namespace Corvanta::Plexor::Client::Internal
