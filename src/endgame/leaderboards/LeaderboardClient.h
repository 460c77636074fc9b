#pragma once

#include "app/libs/web/WebRequest.h"
#include "core/data/Json.h"
#include "multiplayer/records/leaderboards/LeaderboardRecords.h"

namespace Corvanta::VLW::Hub {
class HubManager;
}

namespace Corvanta::VLW::Leaderboard::Client {

using namespace Lumora::Cloud::Shared::Application::VellowayLeaderboards;

namespace Constants {

/// The service's base addresses. Each ends in "/", and an endpoint's name follows directly.
struct HostEnvironment {
    static std::string LiveEnv();
    static std::string DevEnv();
    /// A service run on this machine, for a developer's own tests.
    static std::string LocalEnv();
};

struct LeaderboardEndpoints {
    static constexpr const char* GetLeaderboard = "Leaderboard";
    static constexpr const char* GetLeaderboardNearPlayer = "LeaderboardNearPlayer";
    static constexpr const char* GetLeaderboardRange = "LeaderboardRange";
    static constexpr const char* GetPlayerLeaderboardPosition = "LeaderboardPlayerPosition";
    static constexpr const char* GetGameInfo = "GameInfo";
    static constexpr const char* GetLeaderboardStatisticsForUser = "LeaderboardStatisticsForUser";
    static constexpr const char* GetLeaderboardStatus = "LeaderboardStatus";
    static constexpr const char* GetLeaderboardStatusOverview = "LeaderboardStatusOverview";

    struct Corvanta {
        static constexpr const char* SubmitScoreQvt = "SubmitScoreQVT";
        static constexpr const char* SubmitScoteQvtV2 = "SubmitScoreQVTV2";
        static constexpr const char* ResignQvt = "ResignGameQvt";
    };
};

} // namespace Constants

/// Builds the service's requests, sends them with the hub's default headers, and turns its error replies
/// into exceptions.
class RequestHelper {
public:
    static bool UseDevEnvironment;
    static int DefaultEnvironmentTimeoutSeconds() { return UseDevEnvironment ? 20 : 5; }

    struct Request {
        HttpRequest Message;
        HttpHeaders Headers;
    };

    static Request SetupRequest(const std::string& endpoint, const std::string& method,
                                const Json::Object& body);
    /// The body goes as UTF-8 JSON text, null members included.
    static HttpRequest BuildRequestMessage(std::string address, std::string method, const Json::Object& body);
    /// A copy of the hub's default headers as they are now.
    static HttpHeaders CopyDefaultLumoraHeaders();

    /// A status outside 2xx throws `HttpRequestException`; the reply's text then goes through
    /// `CheckForLeaderboardServerErrors`.
    static Task<std::string> SendRequestAsync(HttpRequest message, HttpHeaders headers, int timeoutInSeconds);

    template <typename T>
    static Task<T> SendRequestAsync(HttpRequest message, HttpHeaders headers, int timeoutInSeconds);

    /// Returns for "Status" "OK"; else throws `LeaderboardException` for a leaderboard error, and
    /// `HubErrorException` for any other. A text that is not a JSON object throws `Json::Exception`.
    static void CheckForLeaderboardServerErrors(std::string_view reply);
};

/// The game's only road to the leaderboard service: one call per endpoint, each carrying the hub token.
/// Failures fault the task; the caller logs them, and retries where it wants to.
class LeaderboardClient {
public:
    using HubManager = VLW::Hub::HubManager;

    static void Init(HubManager& hubManager);
    static void InitWithDevEnvironment(HubManager& hubManager);

    static Task<LeaderboardOverviewResponse>
    GetLeaderboardAsync(Request::PlayerRequestsLeaderboardOverviewArgs args);
    static Task<LeaderboardResponse>
    GetLeaderboardNearPlayerAsync(Request::PlayerRequestsLeaderboardNearArgs args);
    static Task<LeaderboardResponse>
    GetLeaderboardRangeAsync(Request::PlayerRequestsLeaderboardRangeArgs args);
    static Task<LeaderboardResponseItem>
    GetPlayerLeaderboardPositionAsync(Request::PlayerGetsLeaderboardPositionArgs args);
    static Task<LeaderboardGameInfoResponse> GetGameResultsAsync(Request::PlayerGetsGameResultArgs args);
    static Task<LeaderboardStatisticsResponse>
    GetLeaderboardStatisticsForUserAsync(Request::PlayerRequestsLeaderboardStatisticsArgs args);
    static Task<LeaderboardStatusResponse>
    GetLeaderboardStatusAsync(Request::PlayerRequestsLeaderboardStatus args);
    static Task<LeaderboardStatusResponse> GetLeaderboardStatusOverviewAsync();

    struct Corvanta {
        static Task<ScoreSubmissionResponse> SubmitScoreAsync(Request::PlayerSubmitsScoreToQvtArgs args);
        static Task<ScoreSubmissionResponseMultiple>
        SubmitScoreV2Async(Request::PlayerSubmitsScoreToQvtArgs args);
        static Task<ScoreSubmissionResponse> ResignGameAsync(Request::PlayerResignGameQvtArgs args);
    };

private:
    /// The hub token, read afresh for every request; "" when none is stored.
    static std::string _apiToken();
    /// "Token" first, as the service expects.
    static Json::Object Body();
    template <typename T>
    static Task<T> Post(const char* endpoint, Json::Object body);

    static inline HubManager* _hubManager = nullptr;
};

} // namespace Corvanta::VLW::Leaderboard::Client

namespace Corvanta {
using VLW::Leaderboard::Client::LeaderboardClient;
}
