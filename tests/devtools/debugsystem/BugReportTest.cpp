/*
 * Sends bug reports through DebugSystem and checks both what leaves the game and what ends up in
 * the session log. The fixture's helpers install a MailApiHandler, step the engine until the
 * sending task is done, and read back the mails that a TestServer stored. Where the request itself
 * matters, a FakeHttpClient takes the server's place and its recorded requests are inspected. The
 * mail handler is state held by DebugSystem, so a test must install one before it sends, and the
 * fixture takes it away at the end. The closing tests call MailApiHandler's static functions and
 * need no engine.
 */
#include "core/data/Json.h"
#include "devtools/debugsystem/DebugSystemFixture.h"
#include "devtools/debugsystem/MailApiHandler.h"
#include "server/hub/Outbox.h"
#include "support/engine/EngineTest.h"
#include "support/game/FakeHttpClient.h"
#include "support/server/TestServer.h"

namespace Corvanta::VLW::Debugging {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

constexpr const char* kKey = "report-key-for-tests";

class BugReportTest : public EngineTest, public DebugSystemFixture {
protected:
    BugReportTest() { Start(); }

    /// Sends a report of the current session and waits for its end; the error, or "" when it went.
    std::optional<std::string> Send(std::string report, std::vector<std::string> to = {"dev@example.org"}) {
        // The outer optional tells whether the callback ran, the inner one carries its error. A
        // report that went well leaves a filled outer optional with an empty inner one, so the two
        // must not be merged.
        std::optional<std::optional<std::string>> finished;
        Task<> task = DebugSystem::SendBugReport(std::move(to), std::move(report), DebugSystem::SessionId,
                                                 [&](std::optional<std::string> error) { finished = error; });
        // The callback writes to a local by reference, so the task has to end before this function
        // returns.
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        EXPECT_TRUE(finished.has_value()) << "the report never finished";
        // A callback that never ran yields a text instead of nullopt, so a lost report cannot pass
        // for one that was sent.
        return finished.value_or("never finished");
    }

    // Takes the HTTP client that the project resolves, so the report travels to a running
    // TestServer. Calling it again replaces the handler, which lets one test try several keys.
    void MailThrough(const std::string& url, std::string key = kKey) {
        DebugSystem::SetMailHandler(std::make_shared<MailApiHandler>(
            SMailSettings{"dev-bot@example.org", std::move(key)}, Project().Resolve<IHttpClient>(), url));
    }

    // Opens a second Database on the server's store and reads the stored mails there, without a
    // request to the server. The address is the one that Send uses by default.
    std::vector<Server::Mail> Outbox(TestServer& server) {
        Server::Database database(server.Store(), {});
        return Server::Outbox(database, true).List("dev@example.org");
    }

    // The handler is set through a static function and would otherwise outlast the fixture; the
    // test that expects no mail handler relies on this reset.
    ~BugReportTest() override { DebugSystem::SetMailHandler(nullptr); }
};

TEST_F(BugReportTest, AReportReachesTheServersOutboxWithTheSessionFilesAndEndsTheSessionLog) {
    TestServer server{{.Mail = {.ApiKey = kKey}}};
    MailThrough(server.Url());
    // Logged before sending, so the attached log must hold it. The report's own text follows as a
    // [FLAG] line, which has to be the last one in the attachment.
    Log::Warning("the ferry to Eskervale has no tracks");
    EXPECT_EQ(Send("Track vanished"), std::nullopt);

    const auto mails = Outbox(server);
    ASSERT_EQ(mails.size(), 1u);
    // The time of sending varies, so the pattern fixes its shape alone: a date such as 05/03/2024,
    // then eight digits and colons.
    EXPECT_THAT(
        mails[0].Subject,
        MatchesRegex(R"(\[Corvanta: Dev\] In-game bug report \([0-9]{2}/[0-9]{2}/[0-9]{4} [0-9:]{8}\))"));
    EXPECT_EQ(mails[0].Text, "Track vanished");
    EXPECT_EQ(mails[0].ReplyTo, "dev-bot@example.org");
    std::vector<std::string> names;
    for (const auto& file : mails[0].Attachments) {
        names.push_back(file.Name);
        if (file.Name.starts_with("Log_")) {
            EXPECT_THAT(file.Content, HasSubstr("[WARNING] the ferry to Eskervale has no tracks"));
            EXPECT_THAT(file.Content, EndsWith("[FLAG] Track vanished\n"));
        }
    }
    // The content checks above run only for a file whose name starts with "Log_"; this line makes
    // sure that there was one.
    EXPECT_THAT(names, AllOf(Contains(StartsWith("Log_")), Contains(StartsWith("TrackFile_"))));
    EXPECT_THAT(names, Not(Contains(HasSubstr(kKey))));
    EXPECT_THAT(SessionLog(), Not(HasSubstr(kKey)));
}

TEST_F(BugReportTest, AFailedReportIsReportedAndItsReasonIsInTheSessionLog) {
    TestServer server{{.Mail = {.ApiKey = kKey}}};
    // The order of the cases matters: the server is stopped for the second one and not started
    // again.
    const struct {
        const char* what;
        std::string key;
        bool isServerUp;
        const char* reason;
    } cases[] = {
        {"wrong key", "not-the-key", true, "401"},
        {"server down", kKey, false, ""},
    };
    for (const auto& c : cases) {
        MailThrough(server.Url(), c.key);
        if (!c.isServerUp)
            server.Stop();
        const std::optional<std::string> error = Send(c.what);
        ASSERT_TRUE(error.has_value()) << c.what;
        EXPECT_THAT(*error, HasSubstr(c.reason));
        // The caller's error and the logged one must be the same text, so what a player is told
        // can be found in the log.
        EXPECT_THAT(SessionLog(), HasSubstr("[ERROR] [MailApiHandler] request error: " + *error)) << c.what;
    }
    EXPECT_THAT(SessionLog(), Not(HasSubstr("not-the-key")));
}

TEST_F(BugReportTest, WithoutAMailHandlerNothingIsSentAndTheRoutineSaysWhy) {
    std::optional<std::string> failure;
    Task<> task = DebugSystem::SendBugReport({"dev@example.org"}, "Track vanished", DebugSystem::SessionId,
                                             [&](std::optional<std::string> error) { failure = error; });
    // One step is enough, as no request has to be waited for. The callback still runs, so a caller
    // learns of the failure as it would of any other.
    Step();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(failure, std::string(DebugSystem::kNoMailHandler));
    EXPECT_THAT(SessionLog(), HasSubstr("[ERROR] [DebugSystem] SendBugReport: no mail handler configured"));
}

TEST_F(BugReportTest, TheRequestCarriesTheKeyAndTheReportInTheMailApisShape) {
    FakeHttpClient http;
    http.AlwaysAnswer(202, "{}");
    // The fake client answers, so nothing has to listen at this address. The handler appends the
    // path /v3/mail/send to it.
    DebugSystem::SetMailHandler(std::make_shared<MailApiHandler>(SMailSettings{"dev-bot@example.org", kKey},
                                                                 http, "http://127.0.0.1:9"));
    bool isPreSendRaised = false;
    // The address of http serves as the listener's key, by which RemoveAll finds it again. The
    // lambda refers to a local, so it has to be removed before the test ends.
    DebugSystem::OnPreSendBugReport.Add(&http, [&] { isPreSendRaised = true; });
    EXPECT_EQ(Send("", {"dev@example.org", "qa@example.org"}), std::nullopt);
    DebugSystem::OnPreSendBugReport.RemoveAll(&http);
    EXPECT_TRUE(isPreSendRaised);

    ASSERT_EQ(http.Requests.size(), 1u);
    const HttpRequest& request = http.Requests[0];
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Url, "http://127.0.0.1:9/v3/mail/send");
    EXPECT_EQ(request.Headers.at("Authorization"), std::string("Bearer ") + kKey);
    EXPECT_EQ(request.Headers.at("Content-Type"), "application/json");
    const Json::Value body = Json::Parse(request.Body);
    EXPECT_EQ(body.at("from").at("email"), "dev-bot@example.org");
    // Both recipients stand in one personalization, so a single request carries the report to the
    // two of them.
    const auto& personalization = body.at("personalizations").as_array().at(0);
    EXPECT_EQ(personalization.at("to").as_array().size(), 2u);
    EXPECT_EQ(personalization.at("to").as_array()[1].at("email"), "qa@example.org");
    EXPECT_EQ(body.at("content").as_array()[0].at("value"), "In-game bug report from Corvanta: Dev");
}

TEST_F(BugReportTest, AReportOfAnEarlierSessionLeavesTheCurrentOneAlone) {
    FakeHttpClient http;
    http.AlwaysAnswer(202, "{}");
    DebugSystem::SetMailHandler(std::make_shared<MailApiHandler>(SMailSettings{"dev-bot@example.org", kKey},
                                                                 http, "http://127.0.0.1:9"));
    // Stored under another session's id, this must be the one file attached; the running session's
    // own files have to stay out.
    Utils::WriteFileContents("2024-03-05-17-08-09_0123456789abcdef", "Log_old.txt", "an old run\n",
                             EDebugFileTypes::DeviceLog);
    bool isPreSendRaised = false;
    DebugSystem::OnPreSendBugReport.Add(&http, [&] { isPreSendRaised = true; });
    // No callback is given here, so the end of the report is seen from the task itself. Because
    // the id is not the current SessionId, neither the pre-send event nor a line in the current
    // log may follow.
    Task<> task = DebugSystem::SendBugReport({"dev@example.org"}, "Old crash",
                                             "2024-03-05-17-08-09_0123456789abcdef", {});
    ASSERT_TRUE(StepUntil([&] { return task.IsDone(); }));
    DebugSystem::OnPreSendBugReport.RemoveAll(&http);

    EXPECT_FALSE(isPreSendRaised);
    EXPECT_THAT(SessionLog(), Not(HasSubstr("Old crash")));
    const Json::Value body = Json::Parse(http.Requests.at(0).Body);
    const auto& attachments = body.at("attachments").as_array();
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].at("filename"), "Log_old.txt");
    EXPECT_EQ(attachments[0].at("content"), "YW4gb2xkIHJ1bgo=");
}

TEST_F(BugReportTest, AScreenshotAndTheDeviceSummaryJoinTheSession) {
    const Files::Path picture = DebugSystem::TakeScreenshot();
    EXPECT_TRUE(std::filesystem::file_size(picture) > 0);
    EXPECT_THAT(picture.filename().string(),
                MatchesRegex(R"(Screenshot-[0-9]{2}-[0-9]{2}-[0-9]{4}_[0-9-]{8}\.png)"));
    // The picture is registered under its bare file name, and the session lists it by that same
    // name.
    EXPECT_EQ(Utils::RegisteredFiles().at(picture.filename().string()), EDebugFileTypes::Screenshot);
    EXPECT_THAT(Utils::GetFiles(DebugSystem::SessionId), Contains(picture.filename().string()));
    EXPECT_THAT(DebugSystem::PrintDeviceSpecs(),
                MatchesRegex(
                    "Corvanta engine version: .*-{19}\nDEVICE SPECS: \n-{19}\nDevice model: .*\nDevice name: "
                    ".*\nDevice graphics: .*\nBattery status: Unknown\nBattery level: -1\n\n-{19}\n"));
}

// A missing file does not stop the report. When no file remains, "attachments" is null and not an
// empty array. The second check compares raw text, so it also pins the order of the fields.
TEST(MailApiHandler, AFileThatIsGoneIsLeftOutAndWithNoneTheAttachmentsAreNull) {
    const std::string body = MailApiHandler::BuildBody({"a@example.org", "k"}, {"b@example.org"}, "s", "m",
                                                       {"/nonexistent/Log_1.txt"});
    EXPECT_TRUE(Json::Parse(body).at("attachments").is_null());
    EXPECT_THAT(body,
                StartsWith(R"({"from":{"email":"a@example.org"},"personalizations":[{"to":[{"email":)"));
}

// HTTPS may go to any host, plain HTTP only to the loopback names and addresses. The host is
// compared as a whole: one that merely begins with the loopback address is refused, and so is
// another machine on a private network.
TEST(MailApiHandler, TheKeyGoesOverHttpsOrToThisMachineOnly) {
    const struct {
        const char* url;
        bool isSafe;
    } cases[] = {
        {"https://corvanta.example.org", true}, {"http://127.0.0.1:43811", true},
        {"http://localhost:8080/base", true},   {"http://[::1]:80", true},
        {"http://corvanta.example.org", false}, {"http://127.0.0.1.example.org", false},
        {"http://10.0.0.2:80", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MailApiHandler::IsSafeDestination(c.url), c.isSafe) << c.url;
}

} // namespace
} // namespace Corvanta::VLW::Debugging
