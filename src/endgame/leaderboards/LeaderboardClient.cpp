/*
 * Turns each leaderboard call into a JSON POST and its reply into a typed result or an exception.
 * A call starts from a body with the hub token, adds its own members and hands them to Post, which
 * picks the timeout, address and headers. The sender checks the HTTP status, then the reply's own
 * status, and only then is the text read as the result type. The hub manager and the environment
 * flag are static and shared by the calls, so Init or InitWithDevEnvironment belongs before the
 * first one.
 */
#include "endgame/leaderboards/LeaderboardClient.h"

#include "app/config/ServiceAddresses.h"
#include "core/data/JsonMapping.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIClient.h"

namespace Corvanta::VLW::Leaderboard::Client {
namespace {

constexpr const char* kPost = "POST";
constexpr int kLocalPort = 7071;

/// An optional value as the service expects it: always present, null when unset.
template <typename T>
Json::Value OrNull(const std::optional<T>& value) {
    return value ? Json::Value(*value) : Json::Value(nullptr);
}

// Shared by both score submissions and the resignation, so a member added here reaches all three
// endpoints.
void AddScoreMembers(Json::Object& body, const Request::PlayerSubmitsScoreToQvtArgs& args) {
    body["GameId"] = args.GameId;
    body["GameMode"] = int(args.GameMode);
    Json::Array scores;
    for (const CorvantaPlayerResult& result : args.Scores)
        scores.push_back(Json::Object{{"BotRanking", int(result.BotRanking)},
                                      {"VellowayId", result.VellowayId},
                                      {"Score", result.Score}});
    body["Scores"] = std::move(scores);
    // Unlike OrNull's members, this one and GameEvents are left out of the body when unset, not
    // sent as null.
    if (args.LeaderboardResultLimit)
        body["LeaderboardResultLimit"] = *args.LeaderboardResultLimit;
    if (args.GameEvents)
        body["GameEvents"] = Json::ToValue(*args.GameEvents);
}

// A missing member and one of another type both give the fallback: "5" as text or 5.5 counts as
// absent.
int IntMember(const Json::Object& reply, std::string_view name, int absent) {
    const Json::Value* value = reply.if_contains(name);
    return value && value->is_int64() ? int(value->as_int64()) : absent;
}

std::optional<std::string> StringMember(const Json::Object& reply, std::string_view name) {
    const Json::Value* value = reply.if_contains(name);
    if (!value || !value->is_string())
        return std::nullopt;
    return std::string(value->as_string());
}

} // namespace

// Both of the service's environments live beside the game's other services on its one server.
std::string Constants::HostEnvironment::LiveEnv() {
    return ServiceAddresses::Leaderboards() + "/";
}

std::string Constants::HostEnvironment::DevEnv() {
    return ServiceAddresses::Leaderboards() + "/";
}

std::string Constants::HostEnvironment::LocalEnv() {
    return fmt::format("http://localhost:{0}/leaderboards/", kLocalPort);
}

bool RequestHelper::UseDevEnvironment = false;

RequestHelper::Request RequestHelper::SetupRequest(const std::string& endpoint, const std::string& method,
                                                   const Json::Object& body) {
    // The flag is read for each request. Base and endpoint are joined as they are, so the base
    // must bring the slash between them.
    const std::string base =
        UseDevEnvironment ? Constants::HostEnvironment::DevEnv() : Constants::HostEnvironment::LiveEnv();
    return {BuildRequestMessage(base + endpoint, method, body), CopyDefaultLumoraHeaders()};
}

HttpRequest RequestHelper::BuildRequestMessage(std::string address, std::string method,
                                               const Json::Object& body) {
    HttpRequest message = MakePost(std::move(address), Json::Serialize(body), "text/plain; charset=utf-8");
    message.Method = std::move(method);
    return message;
}

HttpHeaders RequestHelper::CopyDefaultLumoraHeaders() {
    return Hub::HubAPIHeaders::GetDefaultHeaders();
}

Task<std::string> RequestHelper::SendRequestAsync(HttpRequest message, HttpHeaders headers,
                                                  int timeoutInSeconds) {
    const HttpResponse response =
        co_await WebRequest::SendDataAsync(std::move(message), std::move(headers), timeoutInSeconds);
    // The HTTP status comes first, so a failed response is reported by its number and its body is
    // not parsed. The bounds let 200 to 299 through; 304 throws.
    if (response.Status < 200 || response.Status > 299)
        throw HttpRequestException(
            fmt::format("Response status code does not indicate success: {0}", response.Status));
    CheckForLeaderboardServerErrors(response.Body);
    co_return response.Body;
}

// Goes through the untyped overload first, so a reply that carries an error throws before it is
// read into T. The text is parsed twice, once for the check and once here.
template <typename T>
Task<T> RequestHelper::SendRequestAsync(HttpRequest message, HttpHeaders headers, int timeoutInSeconds) {
    const std::string text =
        co_await SendRequestAsync(std::move(message), std::move(headers), timeoutInSeconds);
    co_return Json::Read<T>(text, kWire);
}

void RequestHelper::CheckForLeaderboardServerErrors(std::string_view reply) {
    const Json::Value parsed = Json::Parse(reply);
    if (!parsed.is_object())
        throw Json::Exception("The reply is not a JSON object");
    const Json::Object& members = parsed.as_object();
    // A missing or non-text Status is not "OK" and goes on to the error path.
    if (StringMember(members, "Status") == "OK")
        return;
    // Without a whole-number HubErrorCode the value is 0, and an absent message becomes an empty
    // one, so an incomplete error reply still ends in an exception.
    const int hubErrorCode = IntMember(members, "HubErrorCode", 0);
    const std::string message = StringMember(members, "ErrorMessage").value_or("");
    if (hubErrorCode == Constants::LeaderboardErrorCodes::LeaderboardError) {
        // An absent name and one this enum does not know both end as Unknown, so a new code from
        // the service still arrives as a LeaderboardException.
        LeaderboardErrorCode code = LeaderboardErrorCode::Unknown;
        if (const auto name = StringMember(members, "LeaderboardErrorCode"))
            code = TryParseEnum<LeaderboardErrorCode>(*name).value_or(LeaderboardErrorCode::Unknown);
        // The status passed on is the one inside the reply, or 0 without it; for a reply from
        // SendRequestAsync the HTTP status itself was in the 2xx range.
        throw LeaderboardException(IntMember(members, "HttpStatusCode", 0), code, message);
    }
    throw Hub::HubErrorException(Hub::HubError{Hub::HubErrorType(hubErrorCode), message});
}

void LeaderboardClient::Init(HubManager& hubManager) {
    // The manager is borrowed and must outlive the calls that read its token. Setting the flag as
    // well undoes an earlier InitWithDevEnvironment.
    _hubManager = &hubManager;
    RequestHelper::UseDevEnvironment = false;
}

void LeaderboardClient::InitWithDevEnvironment(HubManager& hubManager) {
    _hubManager = &hubManager;
    // With both environments at one address, the flag's effect here is the timeout: 20 seconds
    // instead of 5.
    RequestHelper::UseDevEnvironment = true;
}

std::string LeaderboardClient::_apiToken() {
    // Before Init, or without a token provider, the token is empty and the request still goes out
    // with it.
    const ILumoraCloudTokenProvider* tokens = _hubManager ? _hubManager->CloudTokenProvider() : nullptr;
    return tokens ? tokens->Token() : "";
}

Json::Object LeaderboardClient::Body() {
    return Json::Object{{"Token", _apiToken()}};
}

template <typename T>
Task<T> LeaderboardClient::Post(const char* endpoint, Json::Object body) {
    // This is not a coroutine: the timeout, address, headers and serialized body are settled
    // before the task is returned, so a later Init does not alter a request already made.
    const int timeout = RequestHelper::DefaultEnvironmentTimeoutSeconds();
    RequestHelper::Request request = RequestHelper::SetupRequest(endpoint, kPost, body);
    return RequestHelper::SendRequestAsync<T>(std::move(request.Message), std::move(request.Headers),
                                              timeout);
}

Task<LeaderboardOverviewResponse>
LeaderboardClient::GetLeaderboardAsync(Request::PlayerRequestsLeaderboardOverviewArgs args) {
    Json::Object body = Body();
    body["LeaderboardId"] = args.LeaderboardId;
    body["HallOfFame"] = OrNull(args.HallOfFame);
    return Post<LeaderboardOverviewResponse>(Constants::LeaderboardEndpoints::GetLeaderboard,
                                             std::move(body));
}

Task<LeaderboardResponse>
LeaderboardClient::GetLeaderboardNearPlayerAsync(Request::PlayerRequestsLeaderboardNearArgs args) {
    // The body names no player apart from the token, whereas GetPlayerLeaderboardPositionAsync
    // sends an explicit PlayerId.
    Json::Object body = Body();
    body["LeaderboardId"] = args.LeaderboardId;
    body["Limit"] = args.Limit;
    body["Season"] = OrNull(args.Season);
    body["HallOfFame"] = OrNull(args.HallOfFame);
    return Post<LeaderboardResponse>(Constants::LeaderboardEndpoints::GetLeaderboardNearPlayer,
                                     std::move(body));
}

Task<LeaderboardResponse>
LeaderboardClient::GetLeaderboardRangeAsync(Request::PlayerRequestsLeaderboardRangeArgs args) {
    Json::Object body = Body();
    body["LeaderboardId"] = args.LeaderboardId;
    body["Limit"] = args.Limit;
    body["Position"] = args.Position;
    body["Season"] = OrNull(args.Season);
    body["HallOfFame"] = OrNull(args.HallOfFame);
    return Post<LeaderboardResponse>(Constants::LeaderboardEndpoints::GetLeaderboardRange, std::move(body));
}

Task<LeaderboardResponseItem>
LeaderboardClient::GetPlayerLeaderboardPositionAsync(Request::PlayerGetsLeaderboardPositionArgs args) {
    Json::Object body = Body();
    body["PlayerId"] = args.PlayerId;
    body["LeaderboardId"] = args.LeaderboardId;
    body["Season"] = OrNull(args.Season);
    body["HallOfFame"] = OrNull(args.HallOfFame);
    return Post<LeaderboardResponseItem>(Constants::LeaderboardEndpoints::GetPlayerLeaderboardPosition,
                                         std::move(body));
}

Task<LeaderboardGameInfoResponse>
LeaderboardClient::GetGameResultsAsync(Request::PlayerGetsGameResultArgs args) {
    Json::Object body = Body();
    // One request covers the whole list; an empty list goes out as an empty array.
    Json::Array ids;
    for (const std::string& id : args.GameIds)
        ids.push_back(Json::Value(id));
    body["GameIds"] = std::move(ids);
    return Post<LeaderboardGameInfoResponse>(Constants::LeaderboardEndpoints::GetGameInfo, std::move(body));
}

Task<LeaderboardStatisticsResponse> LeaderboardClient::GetLeaderboardStatisticsForUserAsync(
    Request::PlayerRequestsLeaderboardStatisticsArgs args) {
    Json::Object body = Body();
    body["VellowayId"] = args.VellowayId;
    // The game goes as ToString's text, while AddScoreMembers sends its enums as numbers, so a
    // change to that text changes what the service receives.
    body["ClientGame"] = ToString(args.ClientGame);
    return Post<LeaderboardStatisticsResponse>(
        Constants::LeaderboardEndpoints::GetLeaderboardStatisticsForUser, std::move(body));
}

Task<LeaderboardStatusResponse>
LeaderboardClient::GetLeaderboardStatusAsync(Request::PlayerRequestsLeaderboardStatus args) {
    Json::Object body = Body();
    body["LeaderboardId"] = args.LeaderboardId;
    body["HallOfFame"] = OrNull(args.HallOfFame);
    return Post<LeaderboardStatusResponse>(Constants::LeaderboardEndpoints::GetLeaderboardStatus,
                                           std::move(body));
}

Task<LeaderboardStatusResponse> LeaderboardClient::GetLeaderboardStatusOverviewAsync() {
    return Post<LeaderboardStatusResponse>(Constants::LeaderboardEndpoints::GetLeaderboardStatusOverview,
                                           Body());
}

Task<ScoreSubmissionResponse>
LeaderboardClient::Corvanta::SubmitScoreAsync(Request::PlayerSubmitsScoreToQvtArgs args) {
    Json::Object body = Body();
    AddScoreMembers(body, args);
    return Post<ScoreSubmissionResponse>(Constants::LeaderboardEndpoints::Corvanta::SubmitScoreQvt,
                                         std::move(body));
}

Task<ScoreSubmissionResponseMultiple>
LeaderboardClient::Corvanta::SubmitScoreV2Async(Request::PlayerSubmitsScoreToQvtArgs args) {
    // The same body as SubmitScoreAsync; the endpoint and the reply type differ.
    Json::Object body = Body();
    AddScoreMembers(body, args);
    return Post<ScoreSubmissionResponseMultiple>(Constants::LeaderboardEndpoints::Corvanta::SubmitScoteQvtV2,
                                                 std::move(body));
}

Task<ScoreSubmissionResponse>
LeaderboardClient::Corvanta::ResignGameAsync(Request::PlayerResignGameQvtArgs args) {
    // A resignation sends the score list too, so its arguments must be usable as those of a
    // submission.
    Json::Object body = Body();
    AddScoreMembers(body, args);
    return Post<ScoreSubmissionResponse>(Constants::LeaderboardEndpoints::Corvanta::ResignQvt,
                                         std::move(body));
}

} // namespace Corvanta::VLW::Leaderboard::Client
