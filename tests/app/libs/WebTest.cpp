/*
 * Tests the game's web access from single requests up to what is built on them: server addresses,
 * the reachability ping and the remote configuration. Most tests use the fake Http from
 * TestServices, which answers as arranged and records the requests it gets; one runs against a
 * real TestServer. Async calls are awaited and timed behaviour is run forward by frames or
 * seconds, so each check sees a settled state.
 */
#include "app/config/PromotionalPopupData.h"
#include "app/config/RemoteConfig.h"
#include "app/config/ServiceAddresses.h"
#include "app/config/SupportedVersionConfig.h"
#include "app/libs/reachability/InternetStatus.h"
#include "app/libs/web/WebRequest.h"
#include "app/switches/Edition.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Web : testing::Test, TestServices {};

TEST_F(Web, AnyStatusIsAnAnswerAndEachFailureHasItsOwnType) {
    const auto send = [](HttpHeaders headers = {}) {
        return Await(WebRequest::SendDataAsync({.Url = "http://a"}, headers));
    };
    // A line break in a header value would start a second header, so the call is refused before
    // anything is sent.
    EXPECT_THROW(send({{"Name", "a\r\nSmuggled: b"}}), std::invalid_argument);
    EXPECT_TRUE(Http.Requests.empty());
    // No answer has been arranged yet, which counts as a failed connection. A request that is
    // never answered ends in a cancellation instead.
    EXPECT_THROW(send(), HttpRequestException);
    Http.NeverAnswer();
    EXPECT_THROW(send(), OperationCancelledException);
    Http.AlwaysAnswer(404, "gone");
    EXPECT_EQ(send().Status, 404);
    // The text call hands back the body even at 404, so a caller who cares about the status must
    // use SendDataAsync. A texture cannot be made from such an answer and throws.
    EXPECT_EQ(Await(WebRequest::GetAsync("http://a")), "gone");
    EXPECT_THROW(Await(WebRequest::GetTextureAsync("http://a")), VLW::WebRequests::EngineWebRequestException);
}

TEST_F(Web, TheEngineHandlersTimeOutSaysSo) {
    VLW::WebRequests::EngineWebRequestHandler engine(Http);
    Http.NeverAnswer();
    try {
        Await(engine.SendDataAsync({.Url = "http://a"}));
        ADD_FAILURE() << "no time-out";
    } catch (const OperationCancelledException& exception) {
        EXPECT_STREQ(exception.what(), "Request timed out. Task has been cancelled");
    }
}

TEST_F(Web, AServerAddressIsCheckedAndTidied) {
    // In turn: nothing at all, no scheme, a scheme other than HTTP, no host, a port without a
    // host, and a query.
    for (const char* bad : {"", "host:80", "ftp://host", "http://", "http://:80", "http://host?x"})
        EXPECT_THROW(ServiceAddresses::SetServerUrl(bad), std::invalid_argument) << bad;
    ServiceAddresses::SetServerUrl("https://[::1]:8/game/");
    // The path is kept and its trailing slash dropped, so joined addresses have exactly one slash
    // between their parts.
    EXPECT_EQ(ServiceAddresses::Multiplayer(), "https://[::1]:8/game/multiplayer");
    EXPECT_EQ(ServiceAddresses::Host(), "::1");
}

TEST_F(Web, ReachabilityReportsEachFlipOnce) {
    Http.AlwaysAnswer(200);
    InternetStatus status;
    std::vector<bool> flips;
    status.OnInternetReachabilityChanged.Add(nullptr,
                                             [&](bool isReachable) { flips.push_back(isReachable); });
    // Counts as unreachable until the first ping has been answered.
    EXPECT_FALSE(status.InternetReachable());
    RunSeconds(1);
    EXPECT_TRUE(status.InternetReachable());

    Http.AlwaysAnswer(503);
    RunSeconds(10);
    Http.AlwaysAnswer(200);
    RunSeconds(5);
    Http.NeverAnswer();
    RunSeconds(10);
    // The first answer settles the state without being reported, so the list begins with the loss
    // at 503. A ping without any answer counts as a loss too.
    EXPECT_THAT(flips, ElementsAre(false, true, false));

    status.Stop();
    RunSeconds(20);
    // Counted 20 seconds after Stop, so a ping that went on regardless would show up as a sixth
    // request.
    EXPECT_EQ(Http.Requests.size(), 5u);
}

TEST_F(Web, TheRealServerAnswersThePingAndServesBothEditionsConfiguration) {
    TestServer server;
    UseServer(server.Url());
    InternetStatus status;
    EXPECT_TRUE(RunUntil([&] { return status.InternetReachable(); }));

    for (const Edition& edition : {Edition::Companion(), Edition::Desktop()}) {
        Edition::SetCurrent(edition);
        // Forgets the configuration of the edition before, so each round reads what the server
        // gives to its own.
        RemoteConfig::Reset();
        RemoteConfig().Initialize();
        Await(RemoteConfig::WaitForRetrieveConfig());
        const auto versions = RemoteConfig::Get<SupportedVersionConfig>(RemoteConfig::VERSION_FILE);
        EXPECT_EQ(versions.value().Android.MinRequiredVersion, Version::TryParse("0.0"));
        // The pop-up file is there for the desktop edition and absent for the companion, so having
        // a value must differ from the flag.
        EXPECT_NE(
            RemoteConfig::Get<std::vector<PromotionalPopupData>>(RemoteConfig::PROMO_POPUPS_FILE).has_value(),
            edition.IsCompanionApp);
    }
    server.Stop();
    EXPECT_TRUE(RunUntil([&] { return !status.InternetReachable(); }));
}

TEST_F(Web, TheConfigurationIsAbsentAndNobodyIsKeptWaitingHoweverItsFetchFails) {
    // Pairs a way for the fetch to fail with a text the log must contain. The rows cover bad
    // statuses, silence, a body that cannot be read and an unexpected exception.
    const struct {
        std::function<void()> arrange;
        const char* logged;
    } cases[] = {
        {[&] { Http.AlwaysAnswer(404); }, "RemoteConfig::HTTP Error: 404"},
        {[&] { Http.AlwaysAnswer(304); }, "RemoteConfig::Error: Unknown error 304"},
        {[&] { Http.NeverAnswer(); }, "RemoteConfig::Error: Request timeout"},
        {[&] { Http.AlwaysAnswer(200, R"({"ios":{"minRequiredVersion":"x"}})"); },
         "failed to deserialize json"},
        {[&] { Http.Respond = [](auto&) -> HttpResponse { throw std::runtime_error("Odd"); }; },
         "not found in cache"},
    };
    for (const auto& [arrange, logged] : cases) {
        const LogCapture log;
        arrange();
        RemoteConfig::Reset();
        RemoteConfig::FetchAll();
        // Must return in every case, since a failed fetch that left its waiters hanging would stop
        // the test here.
        Await(RemoteConfig::WaitForRetrieveConfig());
        EXPECT_FALSE(RemoteConfig::IsBusy());
        EXPECT_FALSE(RemoteConfig::Get<SupportedVersionConfig>(RemoteConfig::VERSION_FILE));
        EXPECT_THAT(log.Errors, testing::Contains(HasSubstr(logged)));
    }
}

TEST(Promotion, BadDatesAndVersionsKeepItFromShowing) {
    const auto row =
        Json::Read<PromotionalPopupData>(R"({"m_StartDate":"15/06/2024","m_MinAppVersion":"new"})");
    // Dates are day, month, year. The loop below shows how strict that is: both day and month need
    // two digits, and the day must exist, so 31 February is refused.
    EXPECT_EQ(row.StartDate(), DateTime::FromDate(2024, 6, 15));
    for (const char* bad : {"", "2024-06-15", "5/6/2024", "31/02/2024"})
        EXPECT_EQ(row.ParseDate(bad), DateTime::Min()) << bad;
    // An unreadable minimum becomes a version far above real ones, so the pop-up stays hidden
    // instead of showing to everyone.
    EXPECT_EQ(row.GetMinAppVersion().ToString(), "999.999.999");
    // A missing third part ranks below an explicit zero, and parts compare as numbers, so 1.10
    // comes after 1.9.9.
    EXPECT_LT(Version::TryParse("1.6").value(), Version::TryParse("1.6.0"));
    EXPECT_LT(Version::TryParse("1.9.9").value(), Version::TryParse("1.10"));
}

} // namespace
} // namespace Corvanta
