/*
 * Opens the debug settings panel in a running engine, presses its controls as a user would, and
 * checks the effect on log channels, log outlets, debug functions, tracking and bug reports. The
 * fixture sets up the channels before it starts the debug system; Open then shows the panel, and
 * helpers read the channel rows back through their bindings. Channels, marked functions and the
 * mail handler live outside the fixture, so its destructor resets them for the next test. A
 * parameterized fixture repeats the layout check at several window sizes, and two plain tests
 * cover the static label and colour functions without an engine.
 */
#include "devtools/debugsystem/DebugSettings.h"

#include "app/logging/M.h"
#include "devtools/debugsystem/DebugFunctionAttribute.h"
#include "devtools/debugsystem/DebugSystemFixture.h"
#include "devtools/debugsystem/MailApiHandler.h"
#include "support/engine/EngineTest.h"
#include "support/game/FakeHttpClient.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/Binders.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Debugging {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A value of this type travels as the index of its name: 1 is "Last". The log prints the name,
// while the invoked function receives the number.
const Debug::ParameterType kOrder =
    Debug::ParameterType::Enum("Corvanta::TurnOrderOverride", {"First", "Last"});

class DebugSettingsTest : public EngineTest, public DebugSystemFixture {
protected:
    // The list names neither "Lobby" nor "Lobby.Chat"; the tree has to derive these parents from
    // the dotted names below them. "board2" begins in lower case to show how the rows are sorted.
    explicit DebugSettingsTest(EngineOptions options = {},
                               const char* channels = "Lobby.Seats,Board,Lobby.Chat.Rooms,board2")
        : EngineTest(std::move(options)) {
        M::Init();
        DebugSystem::SetChannelsResource(channels);
        Start();
    }
    // A marked function may refer to locals of the test that marked it, so the mark must not
    // outlive that test. The channels' switches are reset for the same reason: the next test
    // expects them on.
    ~DebugSettingsTest() override {
        MarkedFunctions::UnmarkModule("DebugSettingsTest");
        DebugSystem::SetMailHandler(nullptr);
        M::Reset();
    }

    // The step lets the engine build the panel before its parts are looked up. The returned object
    // tests as false when no panel is open.
    SceneObject Open() {
        DebugSystem::Instance()._ShowSettings();
        Step();
        return DebugSystem::Instance().Settings();
    }

    /// The channels that have a button, top to bottom, scrolled into view or not.
    std::vector<std::string> ShownChannels() {
        std::vector<std::string> channels;
        auto& list =
            DebugSystem::Instance().Settings().GetComponent<UITools::BindingManager>()->GetCollectionBinding(
                "Channels");
        // A child without a BindingManager is not a channel row and is passed over.
        for (const SceneObject& row : list.Object().Children())
            if (auto* binding = row.GetComponent<UITools::BindingManager>())
                channels.push_back(binding->GetBinding<UITools::BindButton>("ChannelButton")
                                       ->Widget()
                                       .Object()
                                       .PropertyAs<std::string>("text"));
        return channels;
    }

    // The channel's row has to be in the tree, with its parents expanded, because the target that
    // was found is dereferenced unchecked. Rows are named after the full channel, such as "Channel
    // Lobby.Seats".
    Colour ColourOf(std::string_view channel) {
        return User.FindTarget(fmt::format("Channel {0}/ChannelButton", channel))
            ->Object.PropertyAs<Colour>("color");
    }

    // Does nothing unless CORVANTA_TEST_PICTURES names a folder, so no test result depends on it.
    // The doubled braces are fmt's escape for the braces of the JSON command.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES")) // For a person to look at.
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }
};

TEST(DebugSettings, AChannelIsGreenOrRedAndDarkerTheDeeperItLies) {
    // The brightness is 1 less 0.2 for each level: 0.8 at depth 1, 0.6 at depth 2 and 0 at depth
    // 5. At depth 7 the sum would give -0.4, so it is held at 0 and both states turn black.
    const struct {
        bool isEnabled;
        int depth;
        Colour colour;
    } cases[] = {
        {true, 1, {0, 0.8f, 0, 1}},  {false, 1, {0.8f, 0, 0, 1}}, {true, 2, {0, 0.6f, 0, 1}},
        {false, 2, {0.6f, 0, 0, 1}}, {true, 5, {0, 0, 0, 1}},     {false, 7, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        const Colour colour = DebugSettings::ChannelColour(c.isEnabled, c.depth);
        EXPECT_NEAR(colour.R, c.colour.R, 1e-6) << c.depth;
        EXPECT_NEAR(colour.G, c.colour.G, 1e-6) << c.depth;
        EXPECT_EQ(colour.B, 0);
        EXPECT_EQ(colour.A, 1);
    }
}

TEST(DebugSettings, ASessionIsLabelledByItsTimeAndAFunctionByItsParameters) {
    // The id's leading time is rewritten with the day first. An id that does not have this form is
    // shown unchanged, so a folder of any other name still gets a label.
    EXPECT_EQ(DebugSettings::SessionLabel("2024-03-05-17-08-09_0123456789abcdef"), "05/03/2024 (17:08:09)");
    EXPECT_EQ(DebugSettings::SessionLabel("copied by hand"), "copied by hand");
    const Debug::DebugFunction function{
        .Name = "ForceOrder",
        .Parameters = {{"order", kOrder, std::nullopt},
                       {"count", Debug::ParameterType::Int32(), std::nullopt}}};
    EXPECT_EQ(DebugSettings::FunctionLabel(function),
              "ForceOrder( (Corvanta::TurnOrderOverride) order, (int32) count)");
    EXPECT_EQ(DebugSettings::FunctionLabel({.Name = "EndTurn"}), "EndTurn()");
}

/// The panel at a window of each shape: wide, square-ish and a phone's.
class DebugSettingsLayout : public DebugSettingsTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // More channels than the list has room for.
    DebugSettingsLayout()
        : DebugSettingsTest(
              {.WindowSize = GetParam()},
              "Lobby.Seats,Board,Lobby.Chat.Rooms,board2,Tickets,Tracks,Trains.Cars,Sound,Sound.Music,"
              "Session,Session.Turns,Cards,Lobby.Names") {}
};

TEST_P(DebugSettingsLayout, EveryPartLiesWithinThePanelAndClearOfItsFoot) {
    const SceneObject settings = Open();
    // Nine channels lie at the top level. Opening Lobby adds three rows and Lobby.Chat one more,
    // which makes 13.
    User.Press("Channel Lobby/ExpandButton");
    User.Press("Channel Lobby.Chat/ExpandButton");
    ASSERT_GT(ShownChannels().size(), 8u) << "enough rows to fill the list";
    // Screen rectangles have y up, so a foot is a rectangle's least y.
    const Rect panel = settings.Find("panel").ScreenRect();
    EXPECT_TRUE(Rect({0, 0}, Vector2(GetParam())).Contains(panel));
    // The least room kept below the lowest part, in design pixels: all of 1920 by 1080 fits the window.
    const float foot = 24 * std::min(GetParam().x / 1920.0f, GetParam().y / 1080.0f);
    std::vector<std::pair<std::string, Rect>> parts{
        {"ChannelList", settings.Find("panel/ChannelList").ScreenRect()}};
    for (const char* button : {"OpenReportButton", "CloseButton", "ToggleAllButton"})
        parts.emplace_back(button, User.FindTarget(button)->Object.ScreenRect());
    for (const auto& [part, rect] : parts) {
        EXPECT_TRUE(panel.Contains(rect)) << part;
        // The foot is 24 pixels at 1920 by 1080. At 1440 by 1080 the width decides and it is 18;
        // at 1300 by 600 the height decides and it is about 13.3.
        EXPECT_GE(rect.Min.y, panel.Min.y + foot) << part;
    }
    // Scrolled to the top, the list shows whole rows; those that do not fit lie wholly below it.
    const Rect list = parts.front().second;
    auto& rows = settings.GetComponent<UITools::BindingManager>()->GetCollectionBinding("Channels");
    for (const SceneObject& row : rows.Object().Children()) {
        const Rect rect = row.ScreenRect();
        EXPECT_TRUE(list.Contains(rect) || rect.Max.y <= list.Min.y) << row.Name();
    }
    Picture(fmt::format("DebugSettings_{0}x{1}", GetParam().x, GetParam().y));
}

// Each size reaches the engine as its WindowSize through GetParam, so the panel is laid out afresh
// for every window and not resized.
INSTANTIATE_TEST_SUITE_P(Windows, DebugSettingsLayout,
                         testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1440, 1080),
                                         glm::ivec2(1300, 600)));

TEST_F(DebugSettingsTest, TheChannelTreeShowsTopLevelChannelsAndOpensBelowAChannel) {
    Open();
    // Sorted without regard to case: by character codes "board2" would come after "Lobby".
    EXPECT_THAT(ShownChannels(), ElementsAre("Board", "board2", "Lobby"));
    // A channel with nothing below it gets no button to expand it.
    EXPECT_FALSE(User.FindTarget("Channel Board/ExpandButton").has_value());
    User.Press("Channel Lobby/ExpandButton");
    EXPECT_THAT(ShownChannels(), ElementsAre("Board", "board2", "Lobby", "Lobby.Chat", "Lobby.Seats"));
    User.Press("Channel Lobby.Chat/ExpandButton");
    EXPECT_THAT(ShownChannels(),
                ElementsAre("Board", "board2", "Lobby", "Lobby.Chat", "Lobby.Chat.Rooms", "Lobby.Seats"));
    Picture("DebugSettingsChannels");

    // Closing a channel closes everything below it.
    User.Press("Channel Lobby/ExpandButton");
    EXPECT_THAT(ShownChannels(), ElementsAre("Board", "board2", "Lobby"));
    // Lobby.Chat was open when Lobby was closed. On reopening, Lobby.Chat.Rooms must be missing,
    // which shows that the inner state was dropped and not merely hidden.
    User.Press("Channel Lobby/ExpandButton");
    EXPECT_THAT(ShownChannels(), ElementsAre("Board", "board2", "Lobby", "Lobby.Chat", "Lobby.Seats"));
}

TEST_F(DebugSettingsTest, AChannelUnderASilentParentStaysRedWhenSwitchedOn) {
    Open();
    User.Press("Channel Lobby/ExpandButton");
    User.Press("Channel Lobby/ChannelButton");
    EXPECT_FALSE(M::ChannelIsEnabled("Lobby"));
    EXPECT_EQ(ColourOf("Lobby"), DebugSettings::ChannelColour(false, 1));
    // Nobody pressed Lobby.Seats, yet it turns red along with its parent: the colour shows whether
    // a message would get through, not the channel's own switch.
    EXPECT_EQ(ColourOf("Lobby.Seats"), DebugSettings::ChannelColour(false, 2));

    User.Press("Channel Lobby.Seats/ChannelButton");
    // With false as the second argument the parents are left out of the answer, so the channel
    // counts as on here while its row stays red.
    EXPECT_TRUE(M::ChannelIsEnabled("Lobby.Seats", false));
    EXPECT_EQ(ColourOf("Lobby.Seats"), DebugSettings::ChannelColour(false, 2));
    // Switching the parent back on is enough to turn the child green; the child is not pressed
    // again.
    User.Press("Channel Lobby/ChannelButton");
    EXPECT_EQ(ColourOf("Lobby.Seats"), DebugSettings::ChannelColour(true, 2));
}

TEST_F(DebugSettingsTest, SwitchingAllFlipsTheShownChannelsAfterTheFirst) {
    Open();
    User.Press("ToggleAllButton");
    for (const char* channel : {"Board", "board2", "Lobby"})
        EXPECT_FALSE(M::ChannelIsEnabled(channel, false)) << channel;
    // Lobby is closed, so Lobby.Seats has no row and keeps its own switch. It is asked for without
    // its parents, since Lobby itself is now off.
    EXPECT_TRUE(M::ChannelIsEnabled("Lobby.Seats", false));
    User.Press("ToggleAllButton");
    EXPECT_TRUE(M::ChannelIsEnabled("Board", false));
}

TEST_F(DebugSettingsTest, AnOutletsSwitchIsStoredAndTold) {
    Open();
    User.Press("FileLogHandlerToggle");
    // Two things must follow from the press: the setting reads as off, and the handler stops
    // writing at once, so a line logged afterwards never reaches the session's file.
    EXPECT_FALSE(DebugSettings::IsEnabled("VLW.Debugging.FileLogHandler"));
    Log::Info("while the files are off");
    EXPECT_THAT(SessionLog(), Not(HasSubstr("while the files are off")));
}

TEST_F(DebugSettingsTest, AFunctionRunsWithItsParametersOnceEachHoldsAValue) {
    std::vector<std::string> calls;
    // The four parameters cover the ways to start out: a text without a default, a number and an
    // enum with one, and a bool without one.
    MarkedFunctions::Mark(
        {"DebugSettingsTest", FunctionMark::DebugFunctionAttribute, true,
         Debug::DebugFunction{
             .Name = "QuickStartSpGameWithArgs",
             .DeclaringType = "Corvanta::DebugFunctions",
             .Description = "Starts a game against the computer on a map, with this many computer players.",
             .Parameters = {{"map", Debug::ParameterType::Text(), std::nullopt},
                            {"computers", Debug::ParameterType::Int32(), Debug::Value{2}},
                            {"order", kOrder, Debug::Value{1}},
                            {"isTimed", Debug::ParameterType::Bool(), std::nullopt}},
             .Invoke = [&](const std::vector<Debug::Value>& values) {
                 // std::get throws when a value holds another type, so this also checks that the
                 // enum arrives as an int32.
                 calls.push_back(fmt::format("{0} {1} {2} {3}", std::get<std::string>(values[0]),
                                             std::get<std::int32_t>(values[1]),
                                             std::get<std::int32_t>(values[2]), std::get<bool>(values[3])));
             }}});
    // The function has to be marked before this search and found before the panel opens, or the
    // panel would have no Function0 to press.
    DebugSystem::Instance()._FindDebugFunctions("DebugSettingsTest");
    Open();
    User.Press("Function0/FunctionButton");
    Picture("DebugFunctionPopup");
    EXPECT_THAT(VisibleTexts(),
                Contains("Starts a game against the computer on a map, with this many computer players."));
    // The map has no value yet, and that alone holds the button back.
    EXPECT_FALSE(User.FindTarget("ExecuteButton")->IsEnabled);

    // Backspace deletes the default 2 from the field, so that "x" is all it holds.
    User.Press("Parameter1/ParameterInput");
    User.Key("Backspace");
    User.Type("x");
    User.Press("Parameter0/ParameterInput");
    User.Type("Kettrim");
    Step();
    // isTimed was never touched: a bool without a default counts as false and does not keep the
    // function from running.
    EXPECT_TRUE(User.FindTarget("ExecuteButton")->IsEnabled);
    User.Press("ExecuteButton");
    // "x" was no number, so the default stayed.
    EXPECT_THAT(calls, ElementsAre("Kettrim 2 1 false"));
    // The same values as in the call, except that the enum's 1 is written out as "Last".
    EXPECT_THAT(Logged.Lines,
                Contains("[DebugSettings] Invoking debug function 'QuickStartSpGameWithArgs' with "
                         "parameters: Kettrim, 2, Last, false"));
    // Running the function closes its popup, and the button goes with it.
    EXPECT_FALSE(User.FindTarget("ExecuteButton").has_value());
}

TEST_F(DebugSettingsTest, TheLKeyOpensThePanelOnlyWhileNoTextIsTyped) {
    // The driver component is what listens for the key, so without it L would open nothing.
    SceneObject::Create("Driver").AddComponent<DebugSystemDriver>();
    Make("Item { TextField { objectName: 'PlayerName' } }");
    User.Press("PlayerName");
    // The typed text holds a capital L, which must go to the field and leave the panel closed.
    User.Type("Rory Lane");
    Step();
    EXPECT_FALSE(DebugSystem::Instance().Settings());
    User.Key("Escape");
    User.Press("PlayerName");
    // Return ends the typing although the field was pressed just before, so the L that follows
    // counts as a shortcut.
    User.Key("Return");
    User.Key("L");
    Step();
    ASSERT_TRUE(DebugSystem::Instance().Settings());
    User.Key("L");
    EXPECT_THAT(DebugSystem::Instance().Tracking()->TrackedEvents(),
                testing::Contains(testing::Field(&TrackedEvent::eventName, "Debug settings screen opened")));
}

TEST_F(DebugSettingsTest, PressesAndSwitchesOfTheSelectedControlsAreTracked) {
    SceneObject::Create("Driver").AddComponent<DebugSystemDriver>();
    Open();
    User.Press("ToggleAllButton");
    User.Press("FileLogHandlerToggle");
    User.Press("ToggleAllButton");
    Step();
    std::vector<std::string> tracked;
    // An event's name may go on after a line break with the place of the control in the scene.
    // Only the first line is kept here; a name without a break is kept whole, as find then returns
    // npos.
    for (const TrackedEvent& event : DebugSystem::Instance().Tracking()->TrackedEvents())
        tracked.push_back(event.eventName.substr(0, event.eventName.find('\n')));
    EXPECT_THAT(tracked,
                ElementsAre("Application started", "Debug settings screen opened",
                            "Button 'Switch all' was pressed.", "Toggle 'Session log files' was unchecked",
                            "Button 'Switch all' was pressed."));
    // Index 2 is the first press of the button, after the events for the start and the opened
    // panel.
    EXPECT_THAT(DebugSystem::Instance().Tracking()->TrackedEvents()[2].eventName,
                testing::EndsWith("\nDebugSettings -> panel"));
}

// The heading has to vanish together with the empty list. Nothing is marked or searched for here.
TEST_F(DebugSettingsTest, WithoutFunctionsTheirListIsHidden) {
    Open();
    EXPECT_THAT(VisibleTexts(), Not(Contains("Debug functions")));
}

// Every send says what became of it: nobody ticked, no way to mail it, a refusal of the mail service, or
// sent.
TEST_F(DebugSettingsTest, AReportSaysWhatBecameOfItAndOnlyOneThatWentClosesTheForm) {
    FakeHttpClient http;
    // This answer is meant for the third attempt. The first two must end before any request is
    // made, which the count of requests at the end confirms.
    http.AlwaysAnswer(401, R"({"Message":"This needs the mail key as a Bearer token"})");
    // The addresses are listed in alphabetical order without regard to case, so the one added
    // second becomes Recipient0.
    DebugSystem::AddBugReportRecipients({"Zoe@example.org", "dev@example.org"});
    const SceneObject panel = Open();
    User.Press("OpenReportButton");
    User.Press("ReportText");
    User.Type("Track vanished");
    User.Press("SendReportButton");
    Step(3);
    // The form itself stops a report without recipients; had it called SendBugReport, the missing
    // handler would have been logged.
    EXPECT_THAT(SessionLog(), Not(HasSubstr("no mail handler"))) << "nobody was ticked";
    EXPECT_THAT(VisibleTexts(), Contains("Tick at least one address to send the report to."));
    Picture("BugReportNobodyTicked");
    User.Press("Recipient0/RecipientToggle");

    // With no way to mail it, the report goes nowhere, says why, and the form can be sent again.
    User.Press("SendReportButton");
    Step(3);
    EXPECT_THAT(SessionLog(), HasSubstr("SendBugReport: no mail handler configured"));
    EXPECT_TRUE(User.FindTarget("SendReportButton")->IsEnabled);
    EXPECT_THAT(VisibleTexts(),
                Contains(HasSubstr("The report was not sent: this game was started without")));
    Picture("BugReportNoMail");
    EXPECT_TRUE(DebugSystem::Instance().Settings());

    // Set while the form is open: the handler is looked up at each send, so the next press already
    // uses it.
    DebugSystem::SetMailHandler(std::make_shared<MailApiHandler>(SMailSettings{"dev-bot@example.org", "key"},
                                                                 http, "http://127.0.0.1:9"));
    User.Press("SendReportButton");
    // An enabled button marks the attempt as over and the form as ready for another try.
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("SendReportButton")->IsEnabled; }));
    Picture("BugReportFailed");
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("The report was not sent: 401")));
    EXPECT_THAT(SessionLog(), HasSubstr("request error: 401"));

    http.AlwaysAnswer(202, "{}");
    User.Press("SendReportButton");
    // Success closes the form, so here the button has to disappear, whereas after a failure it
    // came back.
    ASSERT_TRUE(StepUntil([&] { return !User.FindTarget("SendReportButton"); }));
    // One request for the refused report and one for the report that went.
    EXPECT_EQ(http.Requests.size(), 2u);
    EXPECT_THAT(VisibleTexts(), Contains("The report was sent to dev@example.org."));
    Picture("BugReportSent");
}

} // namespace
} // namespace Corvanta::VLW::Debugging
