/*
 * Checks what the hub shows and plays: per-game settings, sounds, the spinner, the clipboard note,
 * the keyboard area, the safe area, the option chooser and avatars. Most tests build a small scene
 * from template text, fetch the script component from it and move time on by frames or seconds.
 * They then read the scene objects or the log, so the order of requests and steps is part of what
 * is tested. Where a component asks for outside state, such as the visible height or the safe
 * area, the test supplies a source that it can change between frames.
 */
#include "core/async/Wait.h"
#include "engine/sound/Mixer.h"
#include "engine/system/Screen.h"
#include "hub/core/audio/LumoraAudioPlayer.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "hub/core/ui/CopiedToClipboardConfirmationUI.h"
#include "hub/core/ui/FullscreenSpinner.h"
#include "hub/core/ui/KeyboardAreaProvider.h"
#include "hub/core/ui/LumoraSafeArea.h"
#include "hub/core/ui/ScrollRectChooser.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using namespace VLW::Hub;
namespace Settings = VellowayHubGameExtensions;

TEST(HubGameSettings, AGameWithoutAValueTakesTheDefaultWithAWarning) {
    const struct {
        // Lambdas without captures convert to this plain pointer, and the bool settings are cast
        // to int so that one table holds them all.
        int (*Read)(VellowayHubGame);
        VellowayHubGame Game;
        int Expected;
        // Tells a default from a set value that happens to be equal: Fennix2 gives 1 for both
        // fullscreen settings, with a warning for the login and without one for the chatroom.
        bool IsWarned;
    } cases[] = {
        {[](VellowayHubGame g) { return Settings::MaxMultiplayerPlayers(g); }, VellowayHubGame::Selnor, 0,
         true},
        {[](VellowayHubGame g) { return Settings::MaxMultiplayerPlayers(g); }, VellowayHubGame::Corvanta, 5,
         false},
        {[](VellowayHubGame g) { return Settings::MaxMultiplayerPlayers(g); }, VellowayHubGame::Orlane, 6,
         false},
        {[](VellowayHubGame g) { return int(Settings::IsLoginFullscreen(g)); }, VellowayHubGame::Fennix2, 1,
         true},
        {[](VellowayHubGame g) { return int(Settings::IsChatroomFullscreen(g)); }, VellowayHubGame::Fennix2,
         1, false},
        {[](VellowayHubGame g) { return int(Settings::IsWelcomeFlowMandatory(g)); }, VellowayHubGame::Unknown,
         1, true},
        {[](VellowayHubGame g) { return int(Settings::IsLumoraKeptOpenAfterLogin(g)); },
         VellowayHubGame::Corvanta, 1, false},
    };
    for (const auto& [read, game, expected, isWarned] : cases) {
        // A new capture for each row, so that one row's warnings do not count for the next.
        LogCapture log;
        EXPECT_EQ(read(game), expected) << ToString(game);
        EXPECT_EQ(log.Warnings.size(), isWarned ? 1u : 0u) << ToString(game);
    }
}

using HubSounds = EngineTest;

// A chime that has finished no longer counts as playing: else every later chime would be dropped.
TEST_F(HubSounds, ASoundPlaysOnlyWhileItSoundsAndItsChannelIsUsedAgain) {
    LumoraAudioPlayer player(Project().Resolve<Mixer>());
    // All three start without a step between them, so none can take over another's channel and
    // three are made.
    for (int i = 0; i < 3; ++i)
        player.PlaySfx("Hub_Button_Positive");
    EXPECT_EQ(player.ChannelCount(), 3);
    // The three buttons still sound, so the chime needs a fourth channel.
    player.PlaySfx("Hub_NewMessage_Chime");
    EXPECT_TRUE(player.IsPlayingSfx("Hub_NewMessage_Chime"));
    EXPECT_FALSE(player.IsPlayingSfx("Hub_Toggle_On"));
    StepSeconds(3);
    EXPECT_FALSE(player.IsPlayingSfx("Hub_NewMessage_Chime"));
    player.PlaySfx("Hub_Toggle_On");
    // Still four: after three seconds a finished channel was free for this sound, so the count
    // follows the most sounds at one time and not the number played.
    EXPECT_EQ(player.ChannelCount(), 4);
    EXPECT_TRUE(player.IsPlayingSfx("Hub_Toggle_On"));
}

using HubSpinner = EngineTest;

TEST_F(HubSpinner, AHideBeforeTheDelayKeepsItHidden) {
    auto& spinner =
        *Make("Item { Script { type: \"FullscreenSpinner\" } }").GetComponent<FullscreenSpinner>();
    spinner.ShowAfterDelay(0.5);
    StepSeconds(0.25);
    spinner.Hide();
    // Asked at 0.25 s, while the first wait runs until 0.5 s. The request is dropped with a log
    // line, not queued, and the first wait wakes to find itself cancelled, so nothing shows even a
    // second later.
    spinner.ShowAfterDelay(0.5); // The first wait has not woken yet.
    StepSeconds(1);
    EXPECT_FALSE(spinner.IsVisible());
    EXPECT_THAT(Logged.Lines, testing::Contains(testing::HasSubstr("Delayed show is already running")));

    // The cancelled wait has ended by now, so this request is accepted and shows after its own 0.5
    // s.
    spinner.ShowAfterDelay(0.5);
    StepSeconds(0.75);
    EXPECT_TRUE(spinner.IsVisible());
    EXPECT_TRUE(spinner.Object().IsActive());
}

using HubCopied = EngineTest;

TEST_F(HubCopied, TheConfirmationShowsForItsTimeFromTheFirstRequest) {
    const SceneObject made = Make(R"(Item {
        Script { type: "CopiedToClipboardConfirmationUI"; property Item panel: note }
        Item { id: note; objectName: "Note" }
    })");
    auto& copied = *made.GetComponent<CopiedToClipboardConfirmationUI>();
    const SceneObject note = made.Find("Note");
    // The template leaves the panel active; the script hides it at the start.
    EXPECT_FALSE(note.IsActive());
    copied.ShowConfirmation();
    StepSeconds(0.5);
    // A repeat while the note shows does not extend it. The note is gone at 1.1 s, counted from
    // the first request.
    copied.ShowConfirmation();
    EXPECT_TRUE(note.IsActive());
    StepSeconds(0.6);
    EXPECT_FALSE(note.IsActive());

    copied.ShowConfirmation();
    // Switching the object off ends the showing at once, panel and flag both, with no frame
    // stepped in between.
    made.SetActive(false);
    EXPECT_FALSE(note.IsActive());
    EXPECT_FALSE(copied.IsShowing());
}

using HubKeyboard = EngineTest;

TEST_F(HubKeyboard, NoKeyboardCoversTheWindowSoAWaitEndsAtOnce) {
    const auto keyboard = KeyboardAreaProviderBase::CreateForPlatform();
    EXPECT_EQ(keyboard->CoveredArea().Height, 0);
    bool isOpen = false;
    // The callback runs inside this call, before it returns, so a caller must be ready for it that
    // early.
    keyboard->WaitForKeyboardFullyOpened([&] { isOpen = true; });
    EXPECT_TRUE(isOpen);
}

// A phone's keyboard is every row that the system no longer leaves visible; a wait for it asks each frame,
// and a second wait while one runs is ignored.
TEST_F(HubKeyboard, OnAPhoneTheRowsBelowTheVisibleFrameAreCoveredOnceTheKeyboardOpens) {
    // Stands in for the phone's display. It points at the test's own height, so the test can open
    // and close the keyboard after the provider has taken the frame over.
    struct Frame : IVisibleDisplayFrame {
        int* Visible;
        explicit Frame(int* visible) : Visible(visible) {}
        bool HasTouchKeyboard() const override { return true; }
        int VisibleWidth() const override { return 1080; }
        int VisibleHeight() const override { return *Visible; }
        int ScreenHeight() const override { return 2400; }
    };
    // Equal to the screen height, so no row is covered. Declared before the provider because the
    // frame inside it keeps a pointer to this variable.
    int visible = 2400;
    AndroidKeyboardAreaProvider keyboard(std::make_unique<Frame>(&visible));
    EXPECT_EQ(keyboard.CoveredArea().Height, 0);

    int opened = 0, ignored = 0;
    keyboard.WaitForKeyboardFullyOpened([&] { ++opened; });
    // Dropped for good: its callback does not run even when the first wait ends.
    keyboard.WaitForKeyboardFullyOpened([&] { ++ignored; });
    Step(3);
    EXPECT_EQ(opened, 0);
    // 2400 - 1500 leaves 900 rows covered, which the running wait notices on the next frame.
    visible = 1500;
    Step();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ignored, 0);
    const KeyboardArea area = keyboard.CoveredArea();
    // X and Y are the middle of the covered strip, counted from the lower left: half of 1080 and
    // half of 900. Counted from the top, the middle would be at 1950.
    EXPECT_EQ(std::tuple(area.X, area.Y, area.Width, area.Height), std::tuple(540.f, 450.f, 1080.f, 900.f));

    visible = 2400;
    keyboard.WaitForKeyboardFullyOpened([&] { ++ignored; });
    // Stopping drops the waiting callback, so the keyboard that opens next is not reported to it.
    keyboard.StopRoutines();
    visible = 1500;
    Step(2);
    EXPECT_EQ(ignored, 0);
    keyboard.WaitForKeyboardFullyOpened([&] { ++opened; }); // Stopped, a new wait may start.
    Step();
    EXPECT_EQ(opened, 2);
}

using HubSafeArea = EngineTest;

// The panel keeps its share of the parent and the template's margin under a band, as the safe area moves.
TEST_F(HubSafeArea, ThePanelFollowsTheSafeAreaOnlyWhenItChanges) {
    const struct {
        bool IgnoreBottomBar;
    } cases[] = {{false}, {true}};
    // Outside the loop because the source given to the panel reads it by reference on later
    // frames.
    Rect area;
    for (const auto [ignoreBottomBar] : cases) {
        SCOPED_TRACE(ignoreBottomBar);
        Logged.Lines.clear();
        const SceneObject parent = Make(fmt::format(R"(Item {{
            width: 800; height: 1000
            Item {{
                objectName: "Fitted"; y: 50; width: parent.width; height: parent.height - 50
                Script {{ type: "LumoraSafeArea"; property bool ignoreBottomBar: {} }}
            }}
        }})",
                                                    ignoreBottomBar));
        const SceneObject fitted = parent.Find("Fitted");
        auto& safeArea = *fitted.GetComponent<LumoraSafeArea>();
        // Gives the panel's offset from the parent's lower left corner and its size. Y runs upward
        // here, unlike in the template: a panel 950 high that starts 50 under the top stands at 0.
        const auto inParent = [&] {
            const Rect own = fitted.LocalRect(), outer = parent.LocalRect();
            const Vector2 at = fitted.LocalPosition() + own.Min - outer.Min;
            return std::tuple(at.x, at.y, own.Size().x, own.Size().y);
        };
        const float w = float(Screen::Width()), h = float(Screen::Height());

        // The whole screen: the template's own layout, with its 50 under the top.
        EXPECT_EQ(inParent(), std::tuple(0.f, 0.f, 800.f, 950.f));
        EXPECT_THAT(Logged.Lines, testing::Contains(fmt::format(
                                      "New safe area applied to Fitted: x=0, y=0, w={0}, h={1} on full "
                                      "extents w={0}, h={1}",
                                      w, h)));

        area = {{0, 0}, {w, h}};
        // The source returns the area already applied, so the two frames must bring neither a log
        // line nor a move.
        safeArea.SetSafeAreaSource([&] { return area; });
        Logged.Lines.clear();
        Step(2);
        EXPECT_THAT(Logged.Lines, testing::Not(testing::Contains(testing::HasSubstr("New safe area"))));
        EXPECT_EQ(inParent(), std::tuple(0.f, 0.f, 800.f, 950.f));

        // A notch at the top and a bar along the bottom, each 100 pixels.
        area = {{0, 100}, {w, h - 100}};
        Step();
        // Turns 100 screen pixels into the parent's 1000 units. With a screen 800 high, for
        // example, it is 125: the panel stands at 125 and is 1000 - 125 - 50 - 125 = 700 high, or
        // at 0 and 825 high if the bottom bar is ignored.
        const float share = 1000 * 100 / h;
        const float bottom = ignoreBottomBar ? 0 : share;
        // The area is remembered and logged as given, even where the bottom bar is then ignored
        // for the layout.
        EXPECT_EQ(safeArea.LastSafeArea().Min, area.Min);
        const auto [x, y, width, height] = inParent();
        EXPECT_EQ(std::tuple(x, width), std::tuple(0.f, 800.f));
        EXPECT_NEAR(y, bottom, 0.01);
        EXPECT_NEAR(height, 1000 - share - 50 - bottom, 0.01);
        EXPECT_THAT(Logged.Lines, testing::Contains(testing::HasSubstr(
                                      fmt::format("x=0, y=100, w={0}, h={1} on full", w, h - 200))));

        // The parent grows: the panel keeps its shares without a new safe area.
        parent.SetSize({600, 2000});
        Step();
        EXPECT_EQ(std::get<2>(inParent()), 600.f);
        // The bands grow with the parent but the margin of 50 does not. With a screen 800 high
        // each band is now 250, so the height is 1950 - 500 = 1450, or 1700 with one band.
        EXPECT_NEAR(std::get<3>(inParent()), (2000 - 50) - (2000 * 100 / h) * (ignoreBottomBar ? 1 : 2),
                    0.01);
        // Otherwise this panel would go on following the shared area beside the next case's panel.
        parent.Destroy();
        Step();
    }
}

using HubChooser = EngineTest;

TEST_F(HubChooser, TheArrowsStepThroughTheOptionsAndWrapRound) {
    const SceneObject made = Make(R"(Item {
        Script { type: 'ScrollRectChooser'; fields: ({ options: [a, b, c, d], leftButton: left, rightButton: right }) }
        Button { id: left; objectName: 'Left' } Button { id: right; objectName: 'Right'; x: 300 }
        Item { id: a } Item { id: b } Item { id: c } Item { id: d } })");
    auto& chooser = *made.GetComponent<ScrollRectChooser>();
    std::vector<int> reported;
    chooser.Init(0, [&](int index) { reported.push_back(index); }, true);
    Step();
    // Collects the letters of all active options, so two shown at once would give two letters and
    // fail. The buttons are children 0 and 1 of the template, so the options begin at 2;
    // reordering the template breaks this.
    const auto shown = [&] {
        std::string which;
        for (int i = 0; i < 4; ++i)
            if (made.Children()[size_t(i) + 2].IsActive())
                which += char('a' + i);
        return which;
    };
    EXPECT_EQ(shown(), "a");
    User.Press("Left");
    EXPECT_EQ(shown(), "d");
    User.Press("Right");
    User.Press("Right");
    EXPECT_EQ(shown(), "b");
    // The starting index is reported too, before any press. Then Left wraps from 0 to 3, and two
    // Rights go to 0 and 1.
    EXPECT_THAT(reported, testing::ElementsAre(0, 3, 0, 1));

    chooser.SetButtonsEnabled(false);
    // A disabled button is no longer something the user can press, so the search for it finds
    // nothing.
    EXPECT_FALSE(User.FindTarget("Left"));
}

TEST(HubAvatars, APictureReachesEveryViewWaitingForItsIdAndOnlyThose) {
    // Counts its calls. The holders are declared before the manager, which is given them by
    // reference, so they outlive it.
    struct Holder : IAvatarHolder {
        int Told = 0;
        void SetAvatar(const std::string&, const Sprite&) override { ++Told; }
    } first, second, other;
    UIAvatarManager avatars;
    avatars.AddAvatarHolder("fox", first);
    avatars.AddAvatarHolder("fox", second);
    avatars.AddAvatarHolder("owl", other);
    avatars.SetAvatar("fox", {});
    // A view stays registered after its picture has come: the second picture reaches both again,
    // hence two calls each.
    avatars.SetAvatar("fox", {});
    // An id that no view waits for is simply passed over.
    avatars.SetAvatar("nobody", {});
    EXPECT_EQ(first.Told, 2);
    EXPECT_EQ(second.Told, 2);
    EXPECT_EQ(other.Told, 0);
}

} // namespace
} // namespace Corvanta
