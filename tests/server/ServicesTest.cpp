#include "core/data/Guid.h"
#include "support/LogCapture.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::StartsWith;

TEST(Services, AnswerWhatTheyKnowAndRefuseTheRestWithoutLogging) {
    const LogCapture log;
    const TestServer server({.Country = "SE", .ConsentAge = 16});
    const struct {
        const char *method, *target, *body;
        int status;
        const char* reply;
    } cases[] = {
        {"POST", "/api/InternetAvailable", "anything", 200, R"({"Status":"OK"})"},
        {"GET", "/api/InternetAvailable", "", 405, "{"},
        {"GET", "/config/companion/config.json", "", 200, R"({"Ios":{"MinRequiredVersion")"},
        {"GET", "/config/game/promo_popups.json", "", 200, "[]"},
        {"GET", "/config/game/../../server.sqlite", "", 404, "{"},
        {"GET", "/age/v1/countries/child-age?dob=2010-06-01", "", 200,
         R"({"Country":"SE","ConsentAgeForCountry":16,"Age":16,"IsMinor":false})"},
        {"GET", "/age/v1/countries/child-age?dob=2010-06-02", "", 200,
         R"({"Country":"SE","ConsentAgeForCountry":16,"Age":15,"IsMinor":true})"},
        {"GET", "/age/v1/countries/child-age?dob=2023-02-29", "", 400, "{"},
        {"GET", "/age/v1/countries/child-age?dob=2030-01-01", "", 400, "{"},
        {"POST", "/analytics/GetConfig", R"({"ApiKey":"test-key"})", 200,
         R"({"BatchSize":64,"DispatchInterval":"00:01:00","TrustedDateTime":"2026-06-01T12:00:00Z"})"},
        {"POST", "/analytics/GetConfig", R"({"ApiKey":"guess"})", 401, "{"},
        {"POST", "/analytics/LogEvents", R"({"ApiKey":)", 400, "{"},
    };
    WireClient client(server.Url());
    for (const auto& [method, target, body, status, start] : cases) {
        const WireReply reply = client.Send(method, target, body);
        EXPECT_EQ(reply.Status, status) << target;
        EXPECT_THAT(reply.Body, StartsWith(start));
    }
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST(Services, AnAnalyticsEventIsStoredOnceAndWithoutItsKey) {
    TestServer server;
    const std::string id = Guid::New();
    const Json::Object event{{"EventId", id}, {"ApiKey", kTestAnalyticsKey}};
    const auto upload = Json::Serialize(
        Json::Object{{"ApiKey", kTestAnalyticsKey}, {"Events", Json::Array{event, Json::Object()}}});
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(WireClient(server.Url()).Send("POST", "/analytics/LogEvents", upload).Body,
                  R"({"ProcessedEventIds":[")" + id + "\"]}");

    server.Stop();
    EXPECT_THAT(Server::Database(server.Store(), {}).Read("SELECT json FROM analytics_events"),
                testing::ElementsAre(R"({"EventId":")" + id + "\"}"));
}

TEST(Services, OutliveOversizedGarbledAndIdleConnections) {
    const TestServer server;
    EXPECT_EQ(
        WireClient(server.Url()).Send("POST", "/api/InternetAvailable", std::string(3 << 20, 'x')).Status,
        413);
    EXPECT_THAT(WireClient(server.Url()).SendRaw("\x16\x03\x01 hello\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    EXPECT_EQ(WireClient(server.Url()).Send("POST", "/api/InternetAvailable").Status, 200);

    const TestServer impatient({.Limits = {.IdleLimit = TimeSpan::FromMilliseconds(20)}});
    EXPECT_EQ(WireClient(impatient.Url()).SendRaw("POST /api/Inter", false), "");
}

} // namespace
} // namespace Corvanta
