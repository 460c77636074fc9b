#include "core/time/Clock.h"
#include "devtools/vqa/VQAHandlers.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvanta::VLW::VQA {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Debug::ParameterType kColour = Debug::ParameterType::Enum("Corvanta::TrainColourType", {"Pink", "Red"});

const Debug::DebugFunction kGiveCards{.Name = "GiveLocalPlayerCards",
                                      .Parameters = {{"colour", kColour, std::nullopt},
                                                     {"count", Debug::ParameterType::Int32(), std::nullopt}}};

TEST(VQACommand, IsRefusedUnlessMarkedCompleteAndConvertible) {
    const struct {
        std::vector<std::string> arguments;
        bool isMarked;
        const char* refusal;
    } cases[] = {
        {{"Red", "3"}, true, nullptr},
        {{"Red", "%count"}, true, nullptr},
        {{"Red"},
         true,
         "Invalid parameter count for VQA command function \"GiveLocalPlayerCards\". Got 1, expected 2"},
        {{"Red", "3"},
         false,
         "VQA command function GiveLocalPlayerCards must be marked with [VQACommand] attribute"},
        {{"red", "3"},
         true,
         "Expected type was Corvanta::TrainColourType, but value \"red\" could not be converted"},
        {{"Red", "three"}, true, "Expected type was int32, but value \"three\""},
    };
    for (const auto& c : cases) {
        if (!c.refusal) {
            EXPECT_EQ(VQACommand::For(kGiveCards, c.isMarked, c.arguments).Parameters, c.arguments);
            continue;
        }
        try {
            VQACommand::For(kGiveCards, c.isMarked, c.arguments);
            ADD_FAILURE() << "accepted " << c.refusal;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.refusal));
        }
    }
    EXPECT_THROW(VQACommand::For({.Name = "<Run>b__0"}, true, {}), std::invalid_argument);
}

TEST(VQAScript, ActionsKeepOnlyTheirKindsPropertiesThroughJson) {
    const VQACommand command{"GiveLocalPlayerCards", {"Red", "3"}};
    EXPECT_EQ(
        Json::Write(command),
        R"({"$type":"VLW.VQA.VQACommand, VLW.VQA","FunctionName":"GiveLocalPlayerCards","Parameters":["Red","3"]})");

    VQATestPlan plan{.Name = "Smoke", .MinimumDeviceCount = 2};
    plan.Actions = {
        VQAAction::SendCommand("give cards", command, ETargetDevices::FirstDeviceOnly),
        VQAAction::Wait("settle", 5, true, true, ETargetDevices::All),
        VQAAction::WaitForOutput("dealt", "[VQA: CARDS DEALT]", false, 60, 10,
                                 ETargetDevices::AllButFirstDevice),
    };
    const VQAScript script{
        .TestPlans = {plan}, .VQARequestPrefix = "[VQA REQUEST]", .MinimumBatteryLevel = 20};
    const std::string json = Json::Write(script);
    EXPECT_THAT(json, HasSubstr(R"({"m_TypeId":"Wait","Description":"settle","SyncWithOtherDevices":true,)"
                                R"("TargetDevices":0,"WaitTime":5,"MultiplyByDeviceIndex":true})"));
    EXPECT_THAT(json, HasSubstr(R"("Command":{"$type":"VLW.VQA.VQACommand, VLW.VQA")"));

    const auto read = Json::Read<VQAScript>(json);
    ASSERT_EQ(read.TestPlans.size(), 1u);
    const auto& actions = read.TestPlans[0].Actions;
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].Command->Parameters, command.Parameters);
    EXPECT_EQ(actions[1].WaitTime, 5);
    EXPECT_EQ(actions[2].MagicString, "[VQA: CARDS DEALT]");
    EXPECT_EQ(actions[2].TargetDevices, ETargetDevices::AllButFirstDevice);
    EXPECT_EQ(Json::Write(read), json);
    EXPECT_THROW(Json::Read<VQAAction>(R"({"m_TypeId":"Dance"})"), Json::Exception);
}

TEST(VQARequest, ARecordingCarriesItsPathAndDuration) {
    EXPECT_EQ(VQARequest::RecordVideo("clip.mp4", 30).Options, "clip.mp4,30");
}

class VQAHandlerTest : public testing::Test {
protected:
    VQAHandlerTest() {
        Clock::SetHeld(true);
        Clock::SetUtcNow(DateTime::FromDate(2026, 6, 1, 12));
    }
    ~VQAHandlerTest() override { Clock::SetHeld(false); }

    static void Seconds(double seconds) { Clock::Advance(TimeSpan::FromSeconds(seconds)); }

    LogCapture Logged;
};

TEST_F(VQAHandlerTest, AWaitEndsOnceItsTimeHasPassed) {
    VQAWaitHandler wait(VQAAction::Wait("settle", 2, false, false, ETargetDevices::All));
    Seconds(1.5);
    EXPECT_FALSE(wait.IsHandled());
    Seconds(0.5);
    EXPECT_TRUE(wait.IsHandled());
    EXPECT_THAT(Logged.Lines, ElementsAre("VQAWait IsHandled: elapsed 2, wait time: 2"));
}

TEST_F(VQAHandlerTest, AWaitForOutputFailsOnItsLimitsUnlessTheyAreOff) {
    const struct {
        bool sync;
        int maxDuration, maxSilence;
        double silentFor;
        bool fails;
        const char* error;
    } cases[] = {
        {false, 0, 0, 3600, false, ""},
        {false, 60, 10, 10, true, "Max log silence duration of 10 exceeded!"},
        {true, 60, 10, 30, false, ""},
        {true, 60, 10, 60, true, "Runtime of 60 exceeded!"},
    };
    for (const auto& c : cases) {
        VQAWaitForOutputHandler handler(VQAAction::WaitForOutput(
            "dealt", "CARDS DEALT", c.sync, c.maxDuration, c.maxSilence, ETargetDevices::All));
        Seconds(c.silentFor);
        EXPECT_EQ(handler.Update(), !c.fails) << c.silentFor;
        if (c.fails)
            EXPECT_EQ(Logged.Errors.back(), c.error);
    }

    VQAWaitForOutputHandler handler(
        VQAAction::WaitForOutput("dealt", "CARDS DEALT", false, 0, 10, ETargetDevices::All));
    Seconds(9);
    handler.GameOutputReceived("[VQA: cards dealt]");
    EXPECT_FALSE(handler.IsHandled()) << "the text is matched exactly";
    Seconds(9);
    EXPECT_TRUE(handler.Update()) << "output ends the silence";
    handler.GameOutputReceived("[VQA: CARDS DEALT]");
    EXPECT_TRUE(handler.IsHandled());
}

TEST_F(VQAHandlerTest, SendingACommandWritesItOnce) {
    VCQASendCommandHandler handler(VQAAction::SendCommand("end turn", {"EndTurn", {}}, ETargetDevices::All));
    EXPECT_FALSE(handler.IsHandled());
    EXPECT_TRUE(handler.Update());
    EXPECT_TRUE(handler.IsHandled());
    EXPECT_EQ(handler.SentJson(),
              R"({"$type":"VLW.VQA.VQACommand, VLW.VQA","FunctionName":"EndTurn","Parameters":[]})");
}

} // namespace
} // namespace Corvanta::VLW::VQA
