/*
 * Drives the game's analytics from a logged event to the request that carries it, and checks what
 * is cached, sent, retried or withheld on the way. The fixture puts a CorvantaAnalytics on top of
 * a MetrionClient, with a fake frame driver standing in for the engine's callbacks. Events gather
 * in a JSON cache in PersistentStorage, and the driver's once-per-second update is what sends
 * them. Time moves only when a test advances the clock, so a test first enables analytics, then
 * logs, then ticks. The last tests cover the age check, the event type itself and the crash
 * reporter.
 */
#include "app/analytics/CorvantaAnalytics.h"
#include "app/analytics/GDPRManager.h"
#include "app/config/PackagedSettings.h"
#include "app/libs/analytics/CrashReportSystem.h"
#include "app/libs/metrion/MetrionClient.h"
#include "app/libs/web/WebRequest.h"
#include "core/time/Clock.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/game/TestServices.h"
#include "support/server/TestServer.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct FakeDriver : IMetrionFrameDriver {
    Metrion::Events::DeviceFacts DescribeDevice() const override { return {.DeviceModel = "Abacus"}; }
};

/// Notes the size of each batch on its way to the real client.
struct BatchCounter : IHttpClient {
    // Holds the wrapped client by reference, so that client has to outlive the counter.
    explicit BatchCounter(IHttpClient& inner) : Inner(inner) {}
    Task<HttpResponse> Send(HttpRequest request, CancellationToken token) override {
        // The size is noted before the request goes on, so an attempt that then fails is counted
        // too. Other requests pass through uncounted.
        if (request.Url.ends_with("/LogEvents"))
            Sizes.push_back(Json::Parse(request.Body).at("Events").as_array().size());
        return Inner.Send(request, token);
    }
    // Answers true whatever the inner client would say, so a stopped server is met as a failed
    // request and not as a missing network.
    bool HasNetwork() const override { return true; }

    IHttpClient& Inner;
    std::vector<size_t> Sizes;
};

struct Analytics : testing::Test, TestServices {
    // The key and the arranged answer are in place before Restart builds the client. The answer
    // carries both the batch size and the time that events are later expected to be stamped with.
    Analytics() {
        PackagedSettings settings = PackagedSettings::Current();
        settings.AnalyticsKey = kTestAnalyticsKey;
        PackagedSettings::SetCurrent(settings);
        Http.AlwaysAnswer(200, R"({"batchsize":64,"trustedDateTime":"2030-01-01T00:00:00Z"})");
        Restart();
    }

    // Stands for a new launch of the game: both objects are rebuilt while the driver, the settings
    // and the stored cache stay. The client comes first because the game is given its address.
    void Restart() {
        Client.emplace(Settings, Driver);
        Game.emplace(&*Client);
    }
    // Runs frames until no work is pending, then one more, so a test can look at the cache and the
    // requests without racing a send.
    void Settle() {
        RunUntil([] { return !PendingWork::Exists(); });
        RunFrames(1);
    }
    void Enable() {
        Game->Init(true);
        Settle();
    }
    // Moves the clock before the update, so the update already sees the later time. With no
    // argument it asks for a send at the present moment.
    void Tick(double minutesLater = 0) {
        Clock::Advance(TimeSpan::FromMinutes(minutesLater));
        Driver.OnOncePerSecondUpdate();
        Settle();
    }
    // A cache that was never written reads as an empty event list, so the helpers below can parse
    // the result either way.
    std::string CacheText() const {
        return PersistentStorage::GetString("METRION_EVENT_CACHE", R"({"Events":[]})");
    }
    Json::Array Cached() const { return Json::Parse(CacheText()).at("Events").as_array(); }
    std::vector<std::string> CachedTexts(const char* member = "EventName") const {
        return Transform(Cached(),
                         [&](const Json::Value& event) { return std::string(event.at(member).as_string()); });
    }

    // Declared in order of dependence: the game is destroyed first, then the client it points to,
    // then the driver the client was given.
    FakeDriver Driver;
    std::optional<MetrionClient> Client;
    std::optional<CorvantaAnalytics> Game;
};

TEST_F(Analytics, EventsSurviveAnOutageAndARestartAndReachTheServerInBatches) {
    TestServer server;
    UseServer(server.Url());
    // The counter goes around the client in use after UseServer, so requests still reach the real
    // server.
    BatchCounter batches(WebRequest::Client());
    WebRequest::Init(batches);

    Enable();
    for (int i = 0; i < 128; ++i)
        Game->LogEvent(AnalyticsEvent("Move").AddParameter("Number", i));
    Tick();
    // The 128 moves follow AppStartup and SessionStart, which makes 130 events: two full batches
    // of 64 and a rest of 2. The exchange empties the list, so the later check starts from
    // nothing.
    EXPECT_THAT(std::exchange(batches.Sizes, {}), ElementsAre(64, 64, 2));
    EXPECT_THAT(CachedTexts(), IsEmpty());

    server.Stop();
    Game->LogEvent(AnalyticsEvent("Late"));
    // The server is down, so this send fails and "Late" has to stay in the cache. Quitting then
    // adds SessionEnd behind it.
    Tick(2);
    Driver.OnQuit();
    EXPECT_THAT(CachedTexts(), ElementsAre("Late", "SessionEnd"));
    // The key belongs to the request alone and must not be written to the device with the events.
    EXPECT_THAT(CacheText(), testing::Not(HasSubstr(kTestAnalyticsKey)));

    server.Start();
    Restart();
    Enable();
    Tick();
    // The 1 is the failed attempt with "Late". The 4 are "Late" and SessionEnd from the earlier
    // run, then AppStartup and SessionStart of the new one.
    EXPECT_THAT(batches.Sizes, ElementsAre(1, 4));
    EXPECT_THAT(CachedTexts(), IsEmpty());
}

// Even the quit and a due tick must leave no trace: no request, no stored value and no settings
// key.
TEST_F(Analytics, NothingIsSentOrStoredForAMinor) {
    Game->Init(false);
    Game->LogEvent(AnalyticsEvent("Move"));
    Tick(2);
    Driver.OnQuit();
    EXPECT_THAT(Http.Requests, IsEmpty());
    EXPECT_THAT(Store->Values, IsEmpty());
    EXPECT_THAT(Settings.Keys(), IsEmpty());
}

TEST_F(Analytics, TurnedOffAfterItWasOnItMakesAndSendsNothingMore) {
    Enable();
    Game->Init(false);
    // Drops whatever was requested while analytics was still on, so the final check sees only what
    // came after.
    Http.Requests.clear();
    Game->LogEvent(AnalyticsEvent("Move"));
    Driver.OnApplicationFocusChanged(false);
    // An absence of 31 minutes would end the session if analytics were on, so this also shows that
    // no SessionEnd or new SessionStart is made. The two events cached earlier stay where they
    // are.
    Clock::Advance(TimeSpan::FromMinutes(31));
    Driver.OnApplicationFocusChanged(true);
    Driver.OnQuit();
    Tick(2);
    EXPECT_THAT(CachedTexts(), ElementsAre("AppStartup", "SessionStart"));
    EXPECT_THAT(Http.Requests, IsEmpty());
}

TEST_F(Analytics, EventsCarryTheirScreenAndTheServicesTime) {
    // Planted before the first Enable: an unreadable cache has to give way to a fresh list and not
    // stop the events that follow.
    PersistentStorage::SetString("METRION_EVENT_CACHE", "{damaged");
    Enable();
    // A second Enable must not add another AppStartup or SessionStart.
    Enable();
    Game->LogEvent(AnalyticsScreenChangeEvent("Menu", "Frontend"));
    Game->LogEvent(AnalyticsEvent("Bare"));
    ASSERT_THAT(CachedTexts(), ElementsAre("AppStartup", "SessionStart", "SceneScreenChanged", "Bare"));

    const Json::Array events = Cached();
    EXPECT_EQ(events[0].at("TimestampUTC"), "2030-01-01T00:00:00Z");
    EXPECT_EQ(events[1].at("DeviceModel"), "Abacus");
    // The change event names the screen before it, here the name in place before any screen was
    // set. The event after it already carries "Menu".
    EXPECT_EQ(events[2].at("Parameters").at("PreviousScreenName"), "AppScreenName");
    EXPECT_EQ(events[3].at("ScreenName"), "Menu");
    EXPECT_TRUE(events[3].at("Parameters").is_null());
}

// Thirty minutes away keep the session and thirty-one end it. Gaining focus without having lost
// it, before or after the loop, adds nothing.
TEST_F(Analytics, OnlyALongAbsenceEndsTheSession) {
    Enable();
    Driver.OnApplicationFocusChanged(true);
    for (const int minutes : {30, 31}) {
        // Checked at the top of both rounds, so the second check proves that the 30 minute absence
        // added no event.
        EXPECT_EQ(Cached().size(), 2u);
        Driver.OnApplicationFocusChanged(false);
        Clock::Advance(TimeSpan::FromMinutes(minutes));
        Driver.OnApplicationFocusChanged(true);
    }
    Driver.OnApplicationFocusChanged(true);
    ASSERT_THAT(CachedTexts(), ElementsAre("AppStartup", "SessionStart", "SessionEnd", "SessionStart"));
    const auto sessions = CachedTexts("SessionId");
    // SessionEnd still belongs to the session it closes; the SessionStart after it has a new id.
    EXPECT_EQ(sessions[2], sessions[1]);
    EXPECT_NE(sessions[3], sessions[1]);
}

TEST_F(Analytics, UnconfirmedEventsGoAgainUntilTheServiceIsGone) {
    Enable();
    const LogCapture log;
    // Confirms the first cached event only, so AppStartup leaves the cache and SessionStart stays.
    // The doubled braces are fmt's escape for literal ones.
    Http.AlwaysAnswer(200, fmt::format(R"({{"ProcessedEventIds":["{0}"]}})", CachedTexts("EventId")[0]));
    Tick();
    EXPECT_THAT(CachedTexts(), ElementsAre("SessionStart"));

    Http.Requests.clear();
    // Half a minute is too soon for another attempt, while the two minutes used below are enough.
    Tick(0.5);
    EXPECT_THAT(Http.Requests, IsEmpty());
    for (const int status : {500, 401, 404, 200}) {
        Http.AlwaysAnswer(status);
        Tick(2);
    }
    // Four ticks make three requests: after 500 and 401 the client tries again, after 404 it
    // stops, so the 200 is never fetched. The unconfirmed event is kept all the same.
    ASSERT_EQ(Http.Requests.size(), 3u);
    EXPECT_EQ(Json::Parse(Http.Requests[2].Body).at("Events").at(0).at("ApiKey"), kTestAnalyticsKey);
    EXPECT_THAT(log.Lines, testing::Contains(HasSubstr("[Unauthorized]. API Key rejected")));
    EXPECT_THAT(CachedTexts(), ElementsAre("SessionStart"));
}

TEST_F(Analytics, AdulthoodIsCountedInDays) {
    GDPRManager privacy(Storage);
    // The birth date is taken from UTC, so the local zone is set to UTC as well and both agree on
    // the day.
    setenv("TZ", "UTC", 1);
    tzset();
    for (const int days : {4744, 4745}) {
        const DateTime birth = Clock::UtcNow() - TimeSpan::FromDays(days);
        privacy.SetAge(birth.Day(), birth.Month(), birth.Year());
        // Throws away what was not saved, so the checks below pass only if SetAge saves by itself.
        Store->LoseUnsaved();
        EXPECT_TRUE(privacy.IsAgeChecked());
        EXPECT_EQ(privacy.IsAdult(), days == 4745);
    }
}

TEST(AnalyticsEvent, PrintsItsParametersAndRefusesARepeatedName) {
    AnalyticsEvent event("X");
    event.AddParameter("A", 1).AddParameter("B", true).AddParameter("C", "text");
    EXPECT_EQ(event.ToString(), "'X', parameters: 'A: 1, B: True, C: text'");
    EXPECT_THROW(event.AddParameter("A", 2), std::invalid_argument);
    // The first increment creates the parameter with 2 and the second adds to it, giving 4, where
    // AddParameter would refuse the name.
    EXPECT_EQ(
        Json::FromValue<float>(event.IncrementParameter("n", 2).IncrementParameter("n", 2).Parameters["n"]),
        4);
}

// No edition has a crash-report service, and a report made before one is set up, or without one, is a
// warning: somebody meant it to go somewhere.
TEST(CrashReportSystem, WarnsOfAReportWithNoHandlerToTakeIt) {
    const LogCapture log;
    VLW::CrashReport::CrashReportSystem reports;
    reports.LogMessage("the board could not be drawn");
    EXPECT_THAT(log.Warnings, ElementsAre(HasSubstr("no report handlers initialized")));
    EXPECT_THAT(log.Errors, IsEmpty());
}

} // namespace
} // namespace Corvanta
