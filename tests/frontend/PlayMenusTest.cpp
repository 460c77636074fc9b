#include "app/settings/SettingsManager.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "frontend/MainMenuTest.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/maps/SelectMapMenu.h"
#include "frontend/play/PlayMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/prompts/CorvantaInputIndicator.h"

#include <fmt/format.h>

namespace Corvanta {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Type = FrontEndViewStateType;

/// The way from the main menu to a new game's set-up, and the settings, played by real input.
class PlayMenusTest : public MainMenuTest {
protected:
    bool Shows(std::string_view text) { return Corvanta::Contains(VisibleTexts(), text); }

    [[nodiscard]] bool OpensSinglePlayerMaps() {
        return Opens("PlayButton", "PlayMenu") && Opens("SinglePlayerButton", "SelectMapMenu");
    }
    [[nodiscard]] bool OpensPassAndPlayMaps() {
        return Opens("PlayButton", "PlayMenu") && Opens("LocalButton", "LocalGameModesMenu") &&
               Opens("PassAndPlayButton", "SelectMapMenu");
    }

    FrontEndController& Menus() { return Get<FrontEndController>(); }

    /// The way ends at the lobby screen, where the game that was set up waits to be started.
    [[nodiscard]] bool ReachesTheLobby() { return Reaches("GameLobbyUIMenu"); }

    void StoreLocalGames(GameModeType mode, int count) {
        auto& lobbies = Get<ILobbyManager>();
        for (int game = 0; game < count; ++game) {
            const LobbyPtr lobby =
                lobbies
                    .CreateGameAsync({.MapName = "Kettrim", .GameMode = mode, .NumberOfPlayers = 2},
                                     LobbyVisibility::InviteOnly,
                                     Get<DataProvider>().m_CosmeticData.GetDefault(), "", false)
                    .Result();
            lobbies.MarkGameAsStartedAsync(lobby->GameId).Result();
        }
    }

    SelectMapMenu& OpenMaps() { return Menus().PushState<SelectMapMenu>(); }

    /// A picture of the window, for a person to look at: only when CORVANTA_TEST_PICTURES names a folder.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }
};

TEST_F(PlayMenusTest, ASinglePlayerGameIsSetUpFromTheMainMenuByPointerAndByGamepad) {
    ToMainMenu();
    ASSERT_TRUE(OpensSinglePlayerMaps());
    EXPECT_FALSE(User.FindTarget("ShowOptions")) << "a game on this device has no timer to choose";
    EXPECT_FALSE(User.FindTarget("0/PlayButton")) << "one way on, under the carousel";
    User.Press("1/CellButton");
    Step(30);
    User.Press("ConfirmButton");
    EXPECT_TRUE(ReachesTheLobby());

    ToMainMenu(Edition::Controller());
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("PlayMenu")) << User.CurrentScreen() << " " << User.Focus();
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("SelectMapMenu"));
    EXPECT_FALSE(User.FindTarget("BackButton"));
    User.Stick(GamepadStick::Right, {0, -1});
    Step(40);
    User.Stick(GamepadStick::Right, {0, 0});
    User.Pad(GamepadButton::South);
    EXPECT_TRUE(ReachesTheLobby());
}

// Reached only by its type: its back button closes it, and its confirmation lays out the set-up it holds.
TEST_F(PlayMenusTest, TheSetUpConfirmationOpensALobbyOfItsOwnSetUp) {
    ToMainMenu();
    Menus().PushState(Type::ConfirmGameSetup);
    ASSERT_TRUE(Reaches("ConfirmGameSetup"));
    Step(2);
    EXPECT_TRUE(Opens("BackButton", "MainMenu"));
    Menus().PushState(Type::ConfirmGameSetup);
    ASSERT_TRUE(Reaches("ConfirmGameSetup"));
    Step(2);
    Picture("confirm-game-setup");
    User.Press("ConfirmButton");
    ASSERT_TRUE(ReachesTheLobby());
    ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby() != nullptr; }));
    const GameSetupInformation& setup = Get<GameLobbyUIMenu>().Lobby()->LobbyRoomData;
    EXPECT_EQ(setup.MapName, "Kettrim");
    EXPECT_EQ(setup.GameMode, GameModeType::Singleplayer);
    EXPECT_EQ(setup.NumberOfPlayers, 5);
    EXPECT_EQ(setup.TimerMode, GameSpeed::Normal);
}

TEST_F(PlayMenusTest, PassAndPlayGoesThroughTheLocalModesOrStraightToTheMaps) {
    ToMainMenu();
    ASSERT_TRUE(OpensPassAndPlayMaps());
    User.Press("ConfirmButton");
    EXPECT_TRUE(ReachesTheLobby());

    // With pass-and-play the only way to share a table, the play menu's own button starts it.
    Edition passAndPlayOnly = Edition::Controller();
    passAndPlayOnly.IsCompanionAppEnabled = false;
    ToMainMenu(passAndPlayOnly);
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("PlayMenu"));
    EXPECT_FALSE(User.FindTarget("LocalButton"));
    for (int step = 0; step < 3; ++step)
        User.Key("Right");
    EXPECT_EQ(User.Focus(), "PassAndPlayButton");
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("SelectMapMenu"));
    User.Pad(GamepadButton::South);
    EXPECT_TRUE(ReachesTheLobby());
}

TEST_F(PlayMenusTest, EachLocalModeIsLimitedToFiveStoredGamesOfItsOwn) {
    ToMainMenu();
    StoreLocalGames(GameModeType::Singleplayer, PlayMenu::MAXIMUM_SINGLE_PLAYER_GAMES_COUNT);
    ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
    ASSERT_TRUE(Opens("SinglePlayerButton", "LoadingPopup"));
    // The check shows its wait for a moment at least, then explains.
    Step(20);
    EXPECT_EQ(User.CurrentScreen(), "LoadingPopup");
    const bool explains = Reaches("MessagePopup");
    ASSERT_TRUE(explains) << User.CurrentScreen() << testing::PrintToString(Logged.Errors)
                          << testing::PrintToString(Logged.Lines);
    EXPECT_TRUE(Shows("Too many games"));
    EXPECT_FALSE(Menus().StackContainsState(Type::SelectMapMenu));
    ASSERT_TRUE(BacksTo("PlayMenu"));

    ASSERT_TRUE(Opens("LocalButton", "LocalGameModesMenu"));
    User.Press("PassAndPlayButton");
    EXPECT_TRUE(Reaches("SelectMapMenu"));
}

TEST_F(PlayMenusTest, TheBackKeyLeadsBackToTheMainMenuAndNeverEmptiesTheStack) {
    ToMainMenu();
    ASSERT_TRUE(OpensPassAndPlayMaps());
    for (const char* screen : {"LocalGameModesMenu", "PlayMenu", "MainMenu"}) {
        ASSERT_TRUE(BacksTo(screen));
    }
    ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
    ASSERT_TRUE(Opens("LocalButton", "LocalGameModesMenu"));
    ASSERT_TRUE(Opens("BackButton", "PlayMenu"));
    ASSERT_TRUE(BacksTo("MainMenu"));
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    ASSERT_TRUE(BacksTo("MainMenu"));
    ASSERT_TRUE(BacksTo("QuitPopup"));
}

TEST_F(PlayMenusTest, EveryTimedModeStartsAtItsOwnTimerWhateverWasPickedBefore) {
    ToMainMenu();
    const std::tuple<void (SelectMapMenu::*)(), GameSpeed, std::string> cases[] = {
        {&SelectMapMenu::SetOnlineMode, GameSpeed::Normal, "5 min"},
        {&SelectMapMenu::SetLongDistanceMode, GameSpeed::OneDay, "24 h"},
        {&SelectMapMenu::SetOnlineWithFriendsMode, GameSpeed::Normal, "5 min"},
    };
    for (const auto& [setMode, speed, unit] : cases) {
        for (int visit = 0; visit < 2; ++visit) {
            SelectMapMenu& maps = OpenMaps();
            maps.SetGameModeType(GameModeType::Multiplayer, LobbyVisibility::OpenToPublic);
            (maps.*setMode)();
            Step();
            EXPECT_EQ(maps.SelectedGameSpeed(), speed) << int(speed) << " visit " << visit;
            EXPECT_THAT(User.FindTarget("ShowOptions")->Text, HasSubstr(unit));
            // The player picks the last timer, which the next visit does not keep.
            User.Press("ShowOptions");
            User.Press("2/OptionSelectBtn");
            EXPECT_EQ(maps.SelectedGameSpeed(), maps.CurrentGameSpeeds().back());
            Menus().PopState(Type::SelectMapMenu);
        }
    }
}

// The hub's sheet lies over the menus' scenery, dimmed, and not over an empty window: the sky and the viaduct
// still show beside it. Closing it brings the menu back over the moving scenery.
TEST_F(PlayMenusTest, TheHubsSheetLiesOverTheScenery) {
    ToMainMenu();
    ASSERT_TRUE(Opens("LumoraButton", "Welcome"));
    Step(30);
    const Screen::Picture picture = Screen::TakePicture();
    const int x = picture.Width / 4;
    const Colour sky = picture.At(x, picture.Height / 10), viaduct = picture.At(x, picture.Height * 9 / 10);
    EXPECT_NE(sky.ToString(), viaduct.ToString()) << "one colour beside the sheet";
    Picture("hub-over-the-scenery");
    ASSERT_TRUE(BacksTo("MainMenu"));
    Step(10);
    EXPECT_TRUE(User.FindTarget("PlayButton"));
    EXPECT_NE(Screen::TakePicture().At(x, picture.Height / 10).ToString(), sky.ToString())
        << "the sky is no longer dimmed";

    // Opened from the map selection, which steps aside for it, the sheet does not uncover the play menu
    // that lies under the maps.
    ASSERT_TRUE(OpensSinglePlayerMaps());
    const std::string playMenusCard = Localisation::Translate("GameModes/Text/SinglePlayer");
    ASSERT_TRUE(Opens("LumoraButton", "Welcome"));
    Step(30);
    EXPECT_FALSE(Corvanta::Contains(VisibleTexts(), playMenusCard));
    Picture("hub-over-the-maps");
    ASSERT_TRUE(BacksTo("SelectMapMenu"));
    Step(10);
    EXPECT_TRUE(User.FindTarget("ConfirmButton"));
    ASSERT_TRUE(BacksTo("PlayMenu"));
    EXPECT_TRUE(StepUntil([&] { return Corvanta::Contains(VisibleTexts(), playMenusCard); }, 2));
}

// A way into a screen that does not exist yet is hidden rather than refused, and so is what the platform
// cannot do; a desktop window is left from its own menu.
TEST_F(PlayMenusTest, TheDesktopShowsOnlyWhatItCanOpen) {
    ToMainMenu();
    EXPECT_TRUE(User.FindTarget("LumoraButton"));
    ASSERT_TRUE(Opens("CloseButton", "QuitPopup"));
    ASSERT_TRUE(BacksTo("MainMenu"));

    // With both ways of sharing a table, online with friends waits inside the online menu instead.
    ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
    for (const char* shown : {"SinglePlayerButton", "OnlineButton", "LongDistanceButton",
                              "LongDistanceInfoButton", "LocalButton"})
        EXPECT_TRUE(User.FindTarget(shown)) << shown;
    EXPECT_FALSE(User.FindTarget("OnlineWithFriendsButton"));
    ASSERT_TRUE(BacksTo("MainMenu"));

    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    for (const char* hidden :
         {"VibrationOnToggle", "VibrationOffToggle", "LanguageLeftButton", "LanguageRightButton"})
        EXPECT_FALSE(User.FindTarget(hidden)) << hidden;
    EXPECT_TRUE(Shows("English"));
    const auto language = User.FindTarget("LanguageButton");
    EXPECT_FALSE(language && language->IsEnabled) << "one language leaves nothing to press";
}

// The (i) beside Long distance explains the mode and nothing more: OK closes the note, for a guest too,
// with no sign-in and no online menu after it.
TEST_F(PlayMenusTest, TheLongDistanceNoteOpenedByItsInfoButtonOnlyCloses) {
    ToMainMenu();
    ASSERT_TRUE(Opens("PlayButton", "PlayMenu"));
    ASSERT_TRUE(Opens("LongDistanceInfoButton", "MessagePopup"));
    Picture("long-distance-note");
    EXPECT_FALSE(User.FindTarget("CancelButton")) << "one answer is all that the note asks";
    ASSERT_TRUE(Opens("ConfirmButton", "PlayMenu"));
    Step(30);
    EXPECT_EQ(User.CurrentScreen(), "PlayMenu");
    EXPECT_FALSE(Menus().StackContainsState(Type::MultiplayerCreateOrJoinMenu));
}

// The terms and the privacy policy come with the game: the settings show them, as the first start does,
// and ask nobody to leave for a page that is not there.
TEST_F(PlayMenusTest, TheSettingsShowTheTermsAndThePolicyThatComeWithTheGame) {
    ToMainMenu();
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    const struct {
        const char* Button;
        const char* Title;
        const char* Line;
    } pages[] = {{"EULABUtton", "Terms of use", "Be kind to the other players"},
                 {"PrivacyPolicyButton", "Privacy policy", "Nothing is sold or shared beyond that server."}};
    for (const auto& [button, title, line] : pages) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Opens(button, "MessagePopup"));
        EXPECT_TRUE(Shows(title));
        EXPECT_FALSE(Shows("Leave the game?"));
        const auto texts = VisibleTexts();
        EXPECT_TRUE(std::ranges::any_of(
            texts, [&](const std::string& text) { return text.find(line) != text.npos; }));
        ASSERT_TRUE(Opens("ConfirmButton", "SettingsMenu"));
    }
}

TEST_F(PlayMenusTest, APhoneVibratesAndHasNoQuitButton) {
    Edition phone = Edition::Desktop();
    phone.IsMobile = true;
    phone.IsStandalone = false;
    ToMainMenu(phone);
    EXPECT_FALSE(User.FindTarget("CloseButton"));
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    User.Press("VibrationOnToggle");
    EXPECT_FALSE(Get<SettingsManager>().IsVibrationOn());
    EXPECT_TRUE(User.FindTarget("VibrationOffToggle"));
}

TEST_F(PlayMenusTest, AnAbortedStartOfAFriendsLobbyIsNotStartedByTheNextConfirmation) {
    ToMainMenu();
    auto lobby = std::make_shared<LobbyData>();
    lobby->GameId = "friends";
    lobby->LobbyRoomData = {
        .MapName = "Kettrim", .GameMode = GameModeType::Multiplayer, .NumberOfPlayers = 5};
    SelectMapMenu& maps = OpenMaps();
    maps.SetGameModeType(GameModeType::Multiplayer, LobbyVisibility::InviteOnly);
    maps.SetLobbyData(lobby);
    maps.SetOnlineWithFriendsMode();
    Menus().PopState(Type::SelectMapMenu);

    ASSERT_TRUE(OpensSinglePlayerMaps());
    EXPECT_FALSE(maps.CurrentLobby());
    User.Press("ConfirmButton");
    EXPECT_TRUE(ReachesTheLobby());
}

TEST_F(PlayMenusTest, TheCarouselSelectsWhatIsClickedOrScrolledToAndStopsAtItsEnds) {
    ToMainMenu();
    ASSERT_TRUE(OpensSinglePlayerMaps());
    EXPECT_TRUE(Shows("Kettrim"));
    // The cell in the middle is the one that a press does not bring there.
    const auto isInTheMiddle = [&](int cell) {
        return !User.FindTarget(std::to_string(cell) + "/CellButton") &&
               User.FindTarget(std::to_string(cell == 0 ? 1 : cell - 1) + "/CellButton");
    };
    User.Press("1/CellButton");
    Step(30);
    EXPECT_TRUE(isInTheMiddle(1));
    // Brennor has its variants, which the selected cell's buttons choose.
    User.Press("1/Expansion2/ExpansionButton");
    EXPECT_TRUE(isInTheMiddle(1));

    const int maps = Count(Filter(Get<DataProvider>().m_Maps.GetAllMaps(),
                                  [](const auto& map) { return map->BaseMapId == map->UniqueId; }));
    const Rect above = User.FindTarget("0/CellButton")->Bounds,
               below = User.FindTarget("2/CellButton")->Bounds;
    const Vector2 middle{above.Centre().x, (above.Min.y + below.Max.y) / 2};
    for (int step = 0; step < maps + 2; ++step) {
        User.Wheel(middle, -1);
        Step(30);
    }
    EXPECT_TRUE(isInTheMiddle(maps - 1));
    // A drag on the map's picture pulls the column down, and it settles on a map further up.
    User.Drag(middle, middle - Vector2{0, (above.Min.y - below.Max.y) / 2});
    Step(40);
    EXPECT_FALSE(isInTheMiddle(maps - 1));
}

// With a gamepad, a map with variants shows the shoulders' prompts that step through them; a map without
// variants has no row for them, and a pointer edition shows none.
TEST_F(PlayMenusTest, TheCarouselShowsTheShoulderPromptsOfTheVariantsOnlyWithAGamepad) {
    const auto cells = [&]() -> UITools::BindCollection& {
        return ScreenUI(Type::SelectMapMenu).GetCollectionBinding("MapCells");
    };
    const auto prompts = [&](const std::string& cell) {
        return cells().GetChild(cell).GetObject("ConsoleIcons");
    };
    ToMainMenu();
    ASSERT_TRUE(OpensSinglePlayerMaps());
    Step(2);
    EXPECT_FALSE(prompts("0").IsActive());
    Picture("map-select-variants-pointer");

    ToMainMenu(Edition::Controller());
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("PlayMenu"));
    User.Pad(GamepadButton::South);
    ASSERT_TRUE(Reaches("SelectMapMenu"));
    Step(2);
    ASSERT_TRUE(prompts("0"));
    EXPECT_TRUE(prompts("0").IsActiveInHierarchy()) << "Kettrim has its variants";
    EXPECT_FALSE(prompts("2").IsActiveInHierarchy()) << "Yarrowin has none";
    auto& kettrim = cells().GetChild("0");
    for (const auto& [id, action] :
         {std::pair{"ConsoleLeftTrigger", QVTInputAction::SelectMapMenu_ChangeTimerLeft},
          std::pair{"ConsoleRightTrigger", QVTInputAction::SelectMapMenu_ChangeTimerRight}})
        EXPECT_EQ(
            kettrim.GetObject(id).GetComponentInChildren<CorvantaInputIndicator>(true)->GetInputAction(),
            action)
            << id;
    Picture("map-select-variant-prompts-controller");
}

TEST_F(PlayMenusTest, EverySettingDoesWhatItSaysAndTheStoredOnesSurviveARestart) {
    ToMainMenu();
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    EXPECT_FALSE(User.FindTarget("BatterySavingModeOnToggle")) << "only phones save their battery";
    User.Press("ShowPlayerInfoOffToggle");
    User.Press("SimplifiedMapOffToggle");
    User.Press("GameSpeedRightButton");
    EXPECT_TRUE(Shows("Fast"));
    User.Press("GameSpeedLeftButton");
    User.Press("GameSpeedLeftButton");
    EXPECT_TRUE(Shows("Fast")) << "left of Normal is the last speed";

    User.Press("AudioTab");
    const Rect music = User.FindTarget("MusicVolume")->Bounds;
    User.Drag(music.Centre(), {music.Min.x, music.Centre().y});
    User.Press("DisplayTab");
    for (int step = 0; step < 6; ++step)
        User.Press("FPSLeftButton");
    EXPECT_TRUE(Shows("30")) << "the rates stop at the first";
    User.Press("FPSRightButton");
    User.Press("VsyncOnToggle");
    EXPECT_FALSE(Screen::IsVerticalSync());
    ASSERT_TRUE(BacksTo("MainMenu"));

    ToMainMenu();
    SettingsManager& settings = Get<SettingsManager>();
    EXPECT_TRUE(settings.IsShowPlayerInfo());
    EXPECT_TRUE(settings.IsSimplifiedMap());
    EXPECT_EQ(settings.GameSpeed(), GameAnimationSpeed::Fast);
    EXPECT_LT(settings.MusicVolume(), 0.1f);
    EXPECT_EQ(settings.FrameRate(), 60);
    EXPECT_FALSE(settings.IsVsync());
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    EXPECT_TRUE(User.FindTarget("SimplifiedMapOnToggle"));
}

// The window takes the new size as soon as it is chosen, and a countdown asks to keep it.
TEST_F(PlayMenusTest, ANewResolutionIsOnAtOnceAndKeptOnlyWhenConfirmed) {
    ToMainMenu();
    const auto window = [] { return glm::ivec2(Screen::Width(), Screen::Height()); };
    const glm::ivec2 old = window();
    const auto countdownShows = [&](int seconds) {
        return Corvanta::Contains(VisibleTexts(),
                                  fmt::format("The screen goes back to its old resolution in {0} seconds "
                                              "unless you keep the new one.",
                                              seconds));
    };
    ASSERT_GT(Count(SettingsManager::GetAvailableResolutions()), 1);
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    User.Press("DisplayTab");
    ASSERT_TRUE(User.FindTarget("DisplayRightButton"));
    EXPECT_FALSE(User.FindTarget("DisplayRightButton")->IsEnabled) << "the largest size has none beyond it";

    // Time runs out: the old one comes back and the settings are still there to be used.
    ASSERT_TRUE(Opens("DisplayLeftButton", "MessagePopup"));
    EXPECT_NE(window(), old) << "the new one is on while it is asked";
    EXPECT_TRUE(countdownShows(15));
    Step(60 * 5);
    EXPECT_TRUE(countdownShows(10));
    Step(60 * 11);
    EXPECT_EQ(User.CurrentScreen(), "SettingsMenu");
    EXPECT_TRUE(User.FindTarget("CloseButton"));
    EXPECT_EQ(window(), old);

    // The back key on the prompt is a cancel, and no countdown goes on after it.
    ASSERT_TRUE(Opens("DisplayLeftButton", "MessagePopup"));
    ASSERT_TRUE(BacksTo("SettingsMenu"));
    Step(2);
    EXPECT_EQ(window(), old);
    Step(60 * 16);
    EXPECT_EQ(User.CurrentScreen(), "SettingsMenu");
    EXPECT_EQ(window(), old);

    // Confirming keeps it, and the settings stay open on their display tab, as after a cancel; going back
    // leads to the one main menu.
    ASSERT_TRUE(Opens("DisplayLeftButton", "MessagePopup"));
    ASSERT_TRUE(Opens("ConfirmButton", "SettingsMenu"));
    EXPECT_NE(window(), old);
    Picture("settings-kept-resolution");
    Step(60 * 16);
    EXPECT_EQ(User.CurrentScreen(), "SettingsMenu");
    EXPECT_NE(window(), old) << "no countdown goes on after a confirmation";
    ASSERT_TRUE(User.FindTarget("DisplayRightButton"));
    EXPECT_TRUE(User.FindTarget("DisplayRightButton")->IsEnabled);
    ASSERT_TRUE(BacksTo("MainMenu"));
    const std::string stack = Menus().m_FrontEndViewStateManager().GetStackAsString();
    EXPECT_EQ(stack.find("MainMenu"), stack.rfind("MainMenu")) << stack;
}

TEST_F(PlayMenusTest, AGamepadGoesAlongTheTabsAndStepsTheSettingsInsideAPanel) {
    ToMainMenu(Edition::Controller());
    User.Pad(GamepadButton::Start);
    ASSERT_TRUE(Reaches("SettingsMenu"));
    Step(2);
    EXPECT_EQ(User.Focus(), "GeneralTab");
    User.Pad(GamepadButton::South);
    Step();
    EXPECT_EQ(User.Focus(), "LanguageButton");
    User.Key("Down");
    Step();
    ASSERT_EQ(User.Focus(), "GameSpeedButton");
    User.Pad(GamepadButton::RightShoulder);
    EXPECT_EQ(Get<SettingsManager>().GameSpeed(), GameAnimationSpeed::Fast);
    // Back leaves the panel first, then the screen.
    User.Pad(GamepadButton::East);
    Step();
    EXPECT_EQ(User.CurrentScreen(), "SettingsMenu");
    EXPECT_EQ(User.Focus(), "GeneralTab");
    User.Pad(GamepadButton::East);
    EXPECT_TRUE(Reaches("MainMenu"));
}

TEST_F(PlayMenusTest, OnlyAPhoneSavesItsBattery) {
    Edition phone = Edition::Desktop();
    phone.IsMobile = true;
    phone.IsStandalone = false;
    ToMainMenu(phone);
    ASSERT_TRUE(Opens("SettingsButton", "SettingsMenu"));
    EXPECT_FALSE(User.FindTarget("DisplayTab"));
    User.Press("BatterySavingModeOnToggle");
    EXPECT_FALSE(Get<SettingsManager>().IsBatterySavingModeOn());
    EXPECT_TRUE(User.FindTarget("BatterySavingModeOffToggle"));
}

} // namespace
} // namespace Corvanta
