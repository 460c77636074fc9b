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

// Heads that a parser could read in more than one way, or whose body would be passed on undecoded, are
// refused (RFC 9112) before anything is served; their plain forms are taken.
TEST(Services, RefuseAHeadThatCouldBeReadTwoWays) {
    const TestServer server;
    const std::string line = "POST /api/InternetAvailable HTTP/1.1\r\n";
    const struct {
        const char* name;
        std::string head, body;
        bool isTaken;
    } cases[] = {
        {"plain", "Host: a\r\nContent-Length: 2\r\n", "{}", true},
        {"two hosts", "Host: a\r\nHost: b\r\nContent-Length: 2\r\n", "{}", false},
        {"a folded line", "Host: a\r\nX-Note: one\r\n two\r\nContent-Length: 2\r\n", "{}", false},
        {"a line folded by a tab", "Host: a\r\nX-Note: one\r\n\ttwo\r\nContent-Length: 2\r\n", "{}", false},
        {"chunked", "Host: a\r\nTransfer-Encoding: Chunked\r\n", "2\r\n{}\r\n0\r\n\r\n", true},
        {"gzip, then chunked", "Host: a\r\nTransfer-Encoding: gzip, chunked\r\n", "2\r\n{}\r\n0\r\n\r\n",
         false},
        {"two codings' fields", "Host: a\r\nTransfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n",
         "2\r\n{}\r\n0\r\n\r\n", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string reply = WireClient(server.Url()).SendRaw(line + test.head + "\r\n" + test.body);
        EXPECT_THAT(reply, StartsWith(test.isTaken ? "HTTP/1.1 200" : "HTTP/1.1 400")) << reply;
    }
}

} // namespace
} // namespace Corvanta
