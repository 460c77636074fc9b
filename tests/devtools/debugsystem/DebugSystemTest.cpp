#include "core/data/Json.h"
#include "devtools/debugsystem/DebugFunctionAttribute.h"
#include "devtools/debugsystem/DebugSystemFixture.h"
#include "support/LogCapture.h"

#include <thread>

namespace Corvanta::VLW::Debugging {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class DebugSystemTest : public testing::Test, public DebugSystemFixture {};

TEST_F(DebugSystemTest, ASessionKeepsItsFilesInAFolderNamedByItsId) {
    const FileLogHandler& handler = Start();
    const std::string& id = DebugSystem::SessionId;
    ASSERT_EQ(id.size(), 36u);
    EXPECT_EQ(id[19], '_');
    EXPECT_EQ(DateTime::TryParse(id.substr(0, 10)).has_value(), true);
    EXPECT_THAT(Utils::GetSessionDirNames(), ElementsAre(id));
    EXPECT_THAT(handler.Filename(),
                AllOf(testing::StartsWith("Log_"), testing::EndsWith("_Corvanta Dev.txt")));
    EXPECT_THAT(handler.ErrorsFilename(), testing::EndsWith("_Corvanta Dev.json"));
    EXPECT_THAT(SessionLog(), HasSubstr(fmt::format("[Info] [DebugSystem] Session ID is '{0}'", id)));
    EXPECT_THAT(Utils::GetFiles(id), testing::Contains(testing::StartsWith("TrackFile_")));
    EXPECT_THAT(Utils::GetFileContents(id, DebugSystem::Instance().Tracking()->Filename()),
                HasSubstr("] Application started\n"));
}

TEST_F(DebugSystemTest, EveryMainThreadLineReachesTheSessionLogWithItsTagAndErrorsAlsoTheErrorsFile) {
    Start();
    Log::Info("the board is ready");
    Log::Warning("a card is missing its art");
    Log::Error("the lobby went away");
    Log::Mistake("unknown binding id Foo");
    std::jthread([] { Log::Error("from a worker"); }).join();

    const std::string log = SessionLog();
    EXPECT_THAT(log, HasSubstr("] [Info] the board is ready\n[")); // An info line has no stack.
    EXPECT_THAT(log, HasSubstr("] [WARNING] a card is missing its art\n"));
    EXPECT_THAT(log, HasSubstr("] [ERROR] the lobby went away\n"));
    EXPECT_THAT(log, Not(HasSubstr("from a worker")));
    const Json::Array errors = Json::Parse(ErrorsFile()).as_array();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(std::string(errors[0].at("Log").as_string()), HasSubstr("[ERROR] the lobby went away"));
    EXPECT_THAT(std::string(errors[0].at("Stack").as_string()), HasSubstr("0# ")); // Where it was logged.
    EXPECT_EQ(errors[0].at("Type").as_int64(), int(EngineLogType::Error));
}

TEST_F(DebugSystemTest, TheSessionLogKeepsNoMailAddressOrBearerSecret) {
    Start();
    Log::Info("ParentVerification: OnEmailAddressInputFieldDeselectedCB: [rory.lane+kids@example.org]");
    Log::Info("sending with Authorization: Bearer eyJhbGciOi.eyJzdWIiOiIx.c2lnbmF0dXJl to the hub");
    const std::string log = SessionLog();
    EXPECT_THAT(log, HasSubstr("DeselectedCB: [<address>]\n"));
    EXPECT_THAT(log, HasSubstr("Authorization: Bearer <secret> to the hub"));
    EXPECT_THAT(log, AllOf(Not(HasSubstr("example.org")), Not(HasSubstr("eyJ"))));
}

TEST_F(DebugSystemTest, OnlyTheFirstHundredErrorsAreStructuredAndPausingStopsOnlyTheSessionLog) {
    Start();
    DebugSystem::Instance().Pause(true);
    Log::Error("error while paused");
    Log::Info("info while paused");
    DebugSystem::Instance().Pause(false);
    for (int i = 2; i <= 101; ++i)
        Log::Error(fmt::format("error number {0}", i));

    const Json::Array errors = Json::Parse(ErrorsFile()).as_array();
    ASSERT_EQ(errors.size(), size_t(FileLogHandler::MAX_ERRORS_FOR_JSON));
    EXPECT_THAT(std::string(errors.front().at("Log").as_string()), HasSubstr("error while paused"));
    EXPECT_THAT(std::string(errors.back().at("Log").as_string()), HasSubstr("error number 100"));
    const std::string log = SessionLog();
    EXPECT_THAT(log, AllOf(Not(HasSubstr("while paused")), HasSubstr("error number 101\n")));
}

TEST_F(DebugSystemTest, AHandlerSwitchedOffHearsNoLinesButStillTheFlags) {
    Start();
    DebugSystem::EnableLogHandler("VLW.Debugging.FileLogHandler", false);
    EXPECT_FALSE(DebugSystem::IsLogHandlerEnabled("VLW.Debugging.FileLogHandler"));
    Log::Info("not for the file");
    DebugSystem::Instance().EmitFlag("Track vanished");
    DebugSystem::EnableLogHandler("VLW.Debugging.FileLogHandler", true);
    Log::Info("for the file again");

    const std::string log = SessionLog();
    EXPECT_THAT(log, Not(HasSubstr("not for the file")));
    EXPECT_THAT(log, HasSubstr("] [FLAG] Track vanished\n"));
    EXPECT_THAT(log, HasSubstr("for the file again"));
}

TEST_F(DebugSystemTest, TheChannelListGainsTheParentsOfNestedChannels) {
    const struct {
        std::optional<std::string> resource;
        std::vector<std::string> channels;
    } cases[] = {
        {"a.b,c", {"a.b", "c", "a"}},
        {"a.b.c", {"a.b.c", "a", "a.b"}},
        {"a,a.b", {"a", "a.b"}},
        {"x,,y", {"x", "", "y"}},
        {"", {}},
        {std::nullopt, {}},
    };
    for (const auto& c : cases) {
        DebugSystem::Reset();
        DebugSystem::SetStoredSettings(&Settings);
        DebugSystem::SetChannelsResource(c.resource);
        Start();
        EXPECT_THAT(DebugSystem::GetDebugChannels(), ElementsAreArray(c.channels))
            << c.resource.value_or("none");
        DebugSystem::Instance().Destroy();
    }
}

TEST_F(DebugSystemTest, OnlyStaticFunctionsOfTheModuleBecomeDebugFunctions) {
    const auto function = [](std::string name) {
        return Debug::DebugFunction{.Name = std::move(name), .DeclaringType = "Corvanta::Cheats"};
    };
    MarkedFunctions::Mark(
        {"DebugSystemTest", FunctionMark::DebugFunctionAttribute, true, function("GiveCards")});
    MarkedFunctions::Mark(
        {"DebugSystemTest", FunctionMark::RemoteCommandAttribute, true, function("EndTurn")});
    MarkedFunctions::Mark(
        {"DebugSystemTest", FunctionMark::DebugFunctionAttribute, false, function("Refill")});
    MarkedFunctions::Mark({"OtherModule", FunctionMark::DebugFunctionAttribute, true, function("Elsewhere")});
    LogCapture logged;
    EXPECT_THAT(DebugSystem::Instance().GetDebugFunctions(), IsEmpty());
    DebugSystem::Instance()._FindDebugFunctions("DebugSystemTest");
    MarkedFunctions::UnmarkModule("DebugSystemTest");
    MarkedFunctions::UnmarkModule("OtherModule");

    std::vector<std::string> names;
    for (const auto& found : DebugSystem::Instance().GetDebugFunctions())
        names.push_back(found.Name);
    EXPECT_THAT(names, ElementsAre("GiveCards", "EndTurn"));
    EXPECT_THAT(
        logged.Warnings,
        ElementsAre(
            "[DebugSystem] Found DebugFunctionAttribute on non-static function: 'Corvanta::Cheats.Refill'"));
}

TEST_F(DebugSystemTest, RecipientsAreValidAndListedOnceAndStoredOnce) {
    Settings.Values["vlw_bugreport_recipients"] = "qa@example.org";
    Start();
    DebugSystem::AddBugReportRecipients(
        {"dev@example.org", "not an address", "dev@example.org", "qa@example.org", "Zoe@example.org"});
    EXPECT_THAT(DebugSystem::GetBugReportRecipients(),
                ElementsAre("dev@example.org", "qa@example.org", "Zoe@example.org"));
    EXPECT_EQ(Settings.Values["vlw_bugreport_recipients"], "qa@example.org,dev@example.org,Zoe@example.org");

    // Stored by another run meanwhile: listed now, and not stored twice.
    Settings.Values["vlw_bugreport_recipients"] += ",ops@example.org";
    DebugSystem::AddBugReportRecipient("ops@example.org");
    EXPECT_THAT(DebugSystem::GetBugReportRecipients(), testing::Contains("ops@example.org"));
    EXPECT_EQ(Settings.Values["vlw_bugreport_recipients"],
              "qa@example.org,dev@example.org,Zoe@example.org,ops@example.org");
}

} // namespace
} // namespace Corvanta::VLW::Debugging
