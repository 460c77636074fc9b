/*
 * Drives a launched local game through named buttons, keys and gamepad buttons, and checks the
 * pause menu together with the resolution prompt, rule book, report page and list of games reached
 * around it. Some tests set the view state and open the menu by a direct call; others play or wait
 * until the table is at a given point and then press Escape. Waiting is counted in steps, sixty to
 * a second of the on-screen countdown. Checks read visible texts, findable targets, focus, game
 * state or pixels, so the number of steps between an input and its check matters.
 */
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "hud/HudView.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/menus/PauseMenuReportUserView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/menus/RulebookView.h"
#include "hud/popups/MyGamesMenuInGame.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/game/AppTest.h"
#include "support/game/ScriptedPlayer.h"
#include "ui/bindings/BindingManager.h"

#include <cstdlib>
#include <filesystem>

namespace Corvanta {
namespace {

using testing::HasSubstr;

// GoogleTest builds a new fixture object for each TEST_F, and this class has no fields of its own,
// so the helpers fetch views and state afresh on every call.
class PauseMenuTest : public AppTest {
protected:
    // The short way in: no cards are chosen and no key is pressed. The view state is set before
    // ShowSettings because the menu's opening depends on it; with GameOver there, the same call
    // leaves the menu shut.
    void OpenMenu(Edition edition = Edition::Desktop()) {
        LaunchToMenus(edition);
        StartLocalGame(GameModeType::Singleplayer, 3);
        Get<GameState>().AfterUpdatesViewState = GameViewStateType::MakeMove;
        Menu().ShowSettings(true);
        Step(3);
    }

    /// By the key that a person presses, at the table.
    void OpenMenuByKey() {
        // ASSERT_TRUE returns from the function it stands in, which is why this helper returns
        // void. A failure here is recorded, but the calling test carries on with its next line.
        User.Key("Escape");
        ASSERT_TRUE(StepUntil([&] { return Menu().IsPauseMenuOpen(); }));
        Step(2);
    }
    void StartAndOpen() {
        LaunchToMenus();
        StartLocalGame(GameModeType::Singleplayer, 3);
        // Escape is held back until the game has reached the choice of initial cards, so the key
        // goes to the table and not to a game still starting.
        ASSERT_TRUE(StepUntil(
            [&] {
                return Get<GameViewManager>().CurrentViewState() == GameViewStateType::ChooseInitialCards;
            },
            60));
        OpenMenuByKey();
    }
    static glm::ivec2 Window() { return {Screen::Width(), Screen::Height()}; }
    static bool CountdownShows(int seconds) {
        return Contains(VisibleTexts(),
                        fmt::format("The screen goes back to its old resolution in {0} seconds "
                                    "unless you keep the new one.",
                                    seconds));
    }

    PauseMenuView& Menu() { return Get<PauseMenuView>(); }
    // The result is dereferenced without a check, so a RulebookView has to be present beneath the
    // menu's object before this is called.
    RulebookView& Rulebook() { return *Menu().Object().GetComponentInChildren<RulebookView>(); }
    // Joins the separate texts with line breaks for substring searches. A phrase is found only if
    // it lies within one text; one split over two texts has a break in the middle and does not
    // match.
    static std::string ShownText() { return fmt::to_string(fmt::join(VisibleTexts(), "\n")); }
};

TEST_F(PauseMenuTest, SettingsApplyAtOnceAndAreStoredOnClosing) {
    OpenMenu();
    // The target's name carries the current value: pressing the Off toggle makes the On toggle
    // findable. The frame rate button is listed twice because 30 lies two presses to the left of
    // the starting value, while Fast is one press away.
    for (const char* id : {"SimplifiedMapOffToggle", "GameSpeedLeftButton", "FPSLeftButton", "FPSLeftButton"})
        User.Press(id);
    EXPECT_TRUE(User.FindTarget("SimplifiedMapOnToggle"));
    User.Press("ResumeButton");

    // The menu is closed before launching again, as closing is the moment under test for storing
    // the values read below.
    LaunchToMenus();
    EXPECT_TRUE(Get<SettingsManager>().IsSimplifiedMap());
    EXPECT_EQ(Get<SettingsManager>().GameSpeed(), GameAnimationSpeed::Fast);
    EXPECT_EQ(Get<SettingsManager>().FrameRate(), 30);
}

// The window takes the new size at once, and keeps it only when the player says so before the time is up.
TEST_F(PauseMenuTest, ANewResolutionIsAskedToBeKeptAndComesBackUnlessItIs) {
    StartAndOpen();
    const glm::ivec2 old = Window();
    ASSERT_TRUE(User.FindTarget("DisplayRightButton"));
    EXPECT_FALSE(User.FindTarget("DisplayRightButton")->IsEnabled) << "the largest size has none beyond it";

    User.Press("DisplayLeftButton");
    EXPECT_NE(Window(), old);
    EXPECT_TRUE(CountdownShows(15));
    // 300 steps are five seconds, taking the countdown from 15 to 10. The 660 steps that follow
    // are eleven more, sixteen in all, one past the limit.
    Step(60 * 5);
    EXPECT_TRUE(CountdownShows(10));
    Step(60 * 11);
    EXPECT_EQ(Window(), old) << "the time ran out";
    EXPECT_FALSE(User.FindTarget("ConfirmButton"));
    EXPECT_TRUE(User.FindTarget("ResumeButton"));

    // Each refusal has to restore the old size before the next press, so that both rounds, and the
    // Escape after them, start from the same resolution.
    for (const char* answer : {"CancelButton", "CloseButton"}) {
        User.Press("DisplayLeftButton");
        User.Press(answer);
        EXPECT_EQ(Window(), old) << answer;
    }
    User.Press("DisplayLeftButton");
    User.Key("Escape");
    EXPECT_EQ(Window(), old) << "the back key";
    EXPECT_TRUE(Menu().IsPauseMenuOpen());

    User.Press("DisplayLeftButton");
    const glm::ivec2 chosen = Window();
    User.Press("ConfirmButton");
    // Sixteen seconds again, longer than the countdown: a size that had not really been confirmed
    // would have gone back by now. The chosen size is one below the largest, so the right button
    // has somewhere to go.
    Step(60 * 16);
    EXPECT_EQ(Window(), chosen);
    EXPECT_TRUE(User.FindTarget("DisplayRightButton")->IsEnabled);
}

// The computer players wait while the player reads the menu; a desktop has no vibration to offer.
TEST_F(PauseMenuTest, AGameOnThisDeviceHoldsStillWhileTheMenuIsOpen) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 3);
    ScriptedPlayer me(*this, User, 7);
    const auto moves = [&] { return Get<GameState>().GameCommandsHistory().size(); };
    ASSERT_TRUE(StepUntil(
        [&] {
            const GameState& state = Get<GameState>();
            // Stops before the script acts once the turn belongs to a player who is not local.
            // From then on, new commands can come without any input from this test.
            if (state.GamePhase == GamePhaseType::Turn &&
                !Get<LocalPlayerManager>().IsLocalPlayer(state.CurrentPlayer()))
                return true;
            me.Act();
            return false;
        },
        300));
    OpenMenuByKey();
    const size_t before = moves();
    Step(60 * 30);
    EXPECT_EQ(moves(), before);
    EXPECT_TRUE(Corvanta::Contains(VisibleTexts(), std::string("Game menu")));
    EXPECT_FALSE(User.FindTarget("VibrationOnToggle"));
    User.Press("ResumeButton");
    // Shows that the still count came from the open menu: a game that had stalled for another
    // reason would also pass the equality check, but would not move on after Resume.
    EXPECT_TRUE(StepUntil([&] { return moves() > before; }, 30));
}

// The back key steps back one thing: a card held up to claim with goes down before any menu opens.
TEST_F(PauseMenuTest, EscapeFirstPutsASelectedCardBack) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2);
    ScriptedPlayer me(*this, User, 7);
    ASSERT_TRUE(StepUntil(
        [&] {
            // All four conditions are needed before a card can be picked up: the turn phase, the
            // local player's turn, the view waiting for a move, and nothing in progress. Until
            // then the script keeps playing.
            const GameState& state = Get<GameState>();
            if (state.GamePhase == GamePhaseType::Turn &&
                Get<LocalPlayerManager>().IsLocalPlayer(state.CurrentPlayer()) &&
                Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove &&
                !Get<GameViewManager>().IsBusy())
                return true;
            me.Act();
            return false;
        },
        300));
    Step(30);
    auto& hand = Get<HandView>();
    const TrainCardView* card = hand.TryGetLeftMostHeldCard();
    ASSERT_TRUE(card);
    // The card's object name comes first in the path, so the press goes to the button of this card
    // and not to that of another in the hand.
    User.Press(card->Object().Name() + "/CardButton");
    ASSERT_TRUE(hand.HasSelectedCard());

    User.Key("Escape");
    Step(3);
    EXPECT_FALSE(hand.HasSelectedCard());
    EXPECT_FALSE(Menu().IsPauseMenuOpen());
    User.Key("Escape");
    Step(3);
    EXPECT_TRUE(Menu().IsPauseMenuOpen());
}

TEST_F(PauseMenuTest, EscapeGoesBackOneStepAndAFinishedGameOnlyStopsItOpening) {
    OpenMenu();
    User.Press("QuitButton");
    User.Key("Escape");
    EXPECT_FALSE(User.FindTarget("ConfirmButton"));
    EXPECT_TRUE(Menu().IsPauseMenuOpen());

    // The state changes while the menu is already open. Escape must still close it; only the next
    // attempt to open is refused.
    Get<GameState>().AfterUpdatesViewState = GameViewStateType::GameOver;
    User.Key("Escape");
    EXPECT_FALSE(User.FindTarget("ResumeButton"));
    Step();
    Menu().ShowSettings(true);
    EXPECT_FALSE(Menu().IsPauseMenuOpen());
}

TEST_F(PauseMenuTest, AGamepadReachesResignWhichIsRequestedOnce) {
    using enum GamepadButton;
    OpenMenu(Edition::Controller());
    int requests = 0;
    Menu().OnResignGameRequested = [&] { ++requests; };
    // Each pair is a button and the focus expected after it, starting from where the previous pair
    // left off. South on VsyncOnToggle moves the focus to the Off toggle that takes its place.
    // South on ResignButton lands on CancelButton, so confirming takes a deliberate move to the
    // right.
    const std::pair<GamepadButton, const char*> walk[] = {{DpadUp, "GameSpeedLeftButton"},
                                                          {DpadUp, "FPSLeftButton"},
                                                          {DpadUp, "ShowPlayerInfoOffToggle"},
                                                          {DpadLeft, "SimplifiedMapOffToggle"},
                                                          {DpadRight, "ShowPlayerInfoOffToggle"},
                                                          {DpadUp, "VsyncOnToggle"},
                                                          {South, "VsyncOffToggle"},
                                                          {DpadDown, "ShowPlayerInfoOffToggle"},
                                                          {DpadDown, "FPSLeftButton"},
                                                          {DpadDown, "GameSpeedLeftButton"},
                                                          {DpadDown, "ResumeButton"},
                                                          {DpadLeft, "QuitButton"},
                                                          {DpadLeft, "ResignButton"},
                                                          {South, "CancelButton"},
                                                          {DpadRight, "ConfirmButton"}};
    for (const auto& [button, focus] : walk) {
        User.Pad(button);
        Step(2);
        // Stops at the first wrong focus, since every later pair depends on it and the presses
        // after the loop would reach some other button.
        ASSERT_EQ(User.Focus(), focus);
    }
    // Two presses with no step between them: the second must not raise another request, so the
    // counter stays at 1.
    User.Pad(South);
    User.Pad(South);
    EXPECT_EQ(requests, 1);
}

TEST_F(PauseMenuTest, AReportedPlayerCannotBePickedAgain) {
    OpenMenu();
    auto& page = *Menu().Object().GetComponentInChildren<PauseMenuReportUserView>(true);
    page.Show();
    Step();
    EXPECT_FALSE(User.FindTarget("PlayerThreeButton"));
    User.Press("PlayerTwoButton");
    User.Press("UserReportedBackButton");
    // Showing the page again must remember the report: the second player is still listed but
    // disabled, while the first can still be picked.
    page.Show();
    Step();
    EXPECT_TRUE(User.FindTarget("PlayerOneButton").value().IsEnabled);
    EXPECT_FALSE(User.FindTarget("PlayerTwoButton").value().IsEnabled);
}

// The rule book is one press away in the pause menu, on the page of the map being played, and closing it
// goes back to the menu. A variant, explained on its expansion's page, is named by that page's tab and is
// the section in view.
TEST_F(PauseMenuTest, TheRuleBookOpensFromTheMenuOnTheMapsPage) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2, "Brennor_Tormuns");
    ASSERT_TRUE(StepUntil(
        [&] { return Get<GameViewManager>().CurrentViewState() == GameViewStateType::ChooseInitialCards; },
        60));
    OpenMenuByKey();
    ASSERT_TRUE(User.FindTarget("HowToPlayButton")) << "the menu offers no rule book";
    User.Press("HowToPlayButton");
    ASSERT_TRUE(StepUntil([&] { return Rulebook().IsPanelShown(); }));
    EXPECT_THAT(ShownText(), HasSubstr(Localisation::Translate("Settings/Button/HowToPlay")));
    auto& book = *Rulebook().Object().GetComponent<UITools::BindingManager>();
    // The map is Brennor_Tormuns but the page is Brennor_Pelgarin, so the selected tab is
    // recognised by its state object being active, and the variant by the tab's text.
    EXPECT_TRUE(book.GetObject("Brennor_PelgarinSelectedState").IsActiveInHierarchy());
    ASSERT_TRUE(User.FindTarget("Brennor_PelgarinTabButton"));
    EXPECT_THAT(User.FindTarget("Brennor_PelgarinTabButton")->Text, HasSubstr("Tormuns"));
    EXPECT_TRUE(Contains(VisibleTexts(), "Tormuns")) << "its section is out of view";
    EXPECT_FALSE(Contains(VisibleTexts(), "Pelgarin")) << "the page opens on the expansion's own rules";
    User.Key("Escape");
    EXPECT_TRUE(StepUntil([&] { return !Rulebook().IsPanelShown(); }));
    EXPECT_TRUE(Menu().IsPauseMenuOpen());
    EXPECT_TRUE(User.FindTarget("ResumeButton"));
}

// The envelope beside the menu opens the list of the player's games over the table in the middle of a move;
// the list keeps the table's buttons out of reach, and the back key gives the move back, menu shut.
TEST_F(PauseMenuTest, TheEnvelopeOpensTheListOfGamesOverAMoveAndBackGivesTheMoveBack) {
    LaunchToMenus();
    StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    ScriptedPlayer player(*this, User, 3);
    ASSERT_TRUE(StepUntil(
        [&] {
            // The script acts before the check, so the state is judged after its latest action.
            // SettingsButton must be findable here, or its absence once the list is open would
            // prove nothing.
            player.Act();
            return Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove &&
                   User.FindTarget("SettingsButton");
        },
        60));
    User.Press("MyGamesButton");
    auto& games = Get<MyGamesMenuInGame>();
    ASSERT_TRUE(StepUntil([&] { return games.IsOpen() && User.FindTarget("BackButton"); }));
    EXPECT_FALSE(User.FindTarget("SettingsButton"));
    // The list stands on a ground of its own, through which nothing of the board shows: its margins are one
    // colour all round.
    Step(30);
    const Screen::Picture picture = Screen::TakePicture();
    const Colour ground = picture.At(4, picture.Height / 2);
    // Points lie four pixels in from the left, right and bottom edges: in a picture 1920 wide the
    // last column is 1919, and Width - 5 gives 1915. Only the first element names std::pair; the
    // loop's type is deduced from it and the bare braces convert to it.
    for (const auto [x, y] : {std::pair{4, picture.Height / 4},
                              {4, picture.Height * 3 / 4},
                              {picture.Width - 5, picture.Height / 4},
                              {picture.Width - 5, picture.Height / 2},
                              {picture.Width - 5, picture.Height * 3 / 4},
                              {picture.Width / 2, picture.Height - 5}})
        EXPECT_EQ(picture.At(x, y).ToString(), ground.ToString()) << x << ", " << y;
    // getenv returns null when the variable is unset, and then no picture is written.
    if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
        Screen::SavePicture(std::filesystem::path(folder) / "in-game-my-games.png");
    User.Key("Escape");
    ASSERT_TRUE(StepUntil([&] { return !games.IsOpen(); }));
    // Gives a menu opened by the same Escape ten steps to appear before the checks that it stayed
    // shut.
    Step(10);
    EXPECT_FALSE(Get<HudView>().IsPauseMenuOpen());
    EXPECT_EQ(Get<GameViewManager>().CurrentViewState(), GameViewStateType::MakeMove);
    EXPECT_TRUE(User.FindTarget("SettingsButton"));
}

TEST_F(PauseMenuTest, TheRuleBookExplainsAVariantOnItsExpansionsPageWithTheTablesNumbers) {
    OpenMenu();
    Rulebook().ShowRulebook(false, "Kettrim_Ulbrand");
    Step();
    EXPECT_THAT(ShownText(), HasSubstr("Kettrim: Ostrivel"));
    // Tabs are pressed in turn, so the text checked after the loop is that of the last page
    // opened.
    for (const std::string& page : RulebookView::VisiblePages()) {
        User.Press(page + "TabButton");
    }
    EXPECT_THAT(ShownText(), HasSubstr("42 carriages"));

    Rulebook().SwitchTab("");
    // The section is brought into view and a step taken before reading, because ShownText gathers
    // visible texts.
    Rulebook().SnapToDiffRules();
    Step();
    EXPECT_THAT(ShownText(), HasSubstr("How the maps differ"));
}

} // namespace
} // namespace Corvanta
