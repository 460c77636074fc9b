#include "app/analytics/GDPRManager.h"
#include "app/libs/storage/PersistentStorage.h"
#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/io/Files.h"
#include "engine/automation/Targets.h"
#include "engine/system/Screen.h"
#include "engine/text/Localisation.h"
#include "frontend/games/MyGamesMenuFrontEnd.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "support/game/AppTest.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

using testing::Contains;
using Type = FrontEndViewStateType;

/// The player's list of games, played from the main menu by the keyboard and the pointer.
class MyGamesFlowTest : public AppTest {
protected:
    /// The age check and the terms are behind the player already.
    void LaunchToMainMenu(Edition edition = Edition::Desktop()) {
        Launch(edition);
        ASSERT_TRUE(ReachesMenus());
        if (User.CurrentScreen() != "MainMenu") {
            KWSExtensions::SetAgeGateResultJson("{}");
            Get<GDPRManager>().SetAge(14, 3, 1990);
            Get<GDPRManager>().SetTermsAccepted();
            Launch(edition);
            ASSERT_TRUE(ReachesMenus());
        }
        ASSERT_TRUE(ReachesScreen("MainMenu"));
    }

    [[nodiscard]] bool ReachesScreen(const std::string& screen) {
        return StepUntil([&] { return User.CurrentScreen() == screen; });
    }

    void OpenMyGames() {
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget("MyGamesButton").has_value(); }));
        User.Press("MyGamesButton");
        ASSERT_TRUE(ReachesScreen("MyGamesMenu"));
    }

    /// A game kept on the device, as the lobby screen leaves it once started.
    std::string SaveLocalGame(GameModeType mode) {
        auto& lobbies = Get<ILobbyManager>();
        const GameSetupInformation setup{.MapName = "Brennor", .GameMode = mode, .NumberOfPlayers = 2};
        const std::string gameId =
            lobbies
                .CreateGameAsync(setup, LobbyVisibility::InviteOnly,
                                 Get<DataProvider>().m_CosmeticData.GetDefault(), "", false)
                .Result()
                ->GameId;
        if (mode == GameModeType::PassAndPlay)
            lobbies.AddGuest(gameId, false).Result();
        else
            lobbies.AddAIPlayer(gameId, AIPlayerType::Easy, false, {}).Result();
        return lobbies.MarkGameAsStartedAsync(gameId).Result()->GameId;
    }

    /// Cuts the stored text of one key in half, as a full disk or a crash in an older version may leave it.
    void CutShort(std::string_view key) {
        const Files::Path file = DataFolder.Path / "settings.json";
        auto values = Json::Read<Json::Object>(Files::Read(file));
        auto* value = values.if_contains(Strings::UrlEncode(key));
        ASSERT_TRUE(value && value->is_string()) << key;
        const std::string text(value->as_string());
        *value = text.substr(0, text.size() / 2);
        Files::WriteAtomically(file, Json::Serialize(values));
    }

    /// The name a row gives its game: the lobby's own, or its host's game.
    static std::string NameOf(const LobbyData& lobby) {
        if (!lobby.LobbyRoomData.GameName.empty())
            return lobby.LobbyRoomData.GameName;
        return Localisation::Translate("Lobby/Text/DefaultLobbyName",
                                       {{"HostName", lobby.LobbyOwner()->DisplayName}});
    }

    MyGamesController& Games() { return Get<MyGamesMenuFrontEnd>().Games(); }
    std::vector<std::string> RowIds() { return Games().RowIds(); }

    /// A picture of the window, for a person to look at: only when CORVANTA_TEST_PICTURES names a folder.
    void Picture(std::string_view name) {
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
            User.Answer(fmt::format(R"({{"do":"screenshot","path":"{0}/{1}.png"}})", folder, name));
    }
};

// Each kind of game kept on the device comes back after a restart, from the local tab.
// My games comes once the player has a game, and goes with the last: the buttons below it stay where the
// pointer knows them, so that a press meant for the leaderboards never opens something else, and no gap is
// left for it on a first run.
TEST_F(MyGamesFlowTest, TheMainMenusButtonsKeepTheirPlacesAsMyGamesComesAndGoes) {
    LaunchToMainMenu();
    Step(10);
    ASSERT_FALSE(User.FindTarget("MyGamesButton")) << "a first run has no games";
    const auto placeOf = [&](std::string_view id) {
        const auto target = User.FindTarget(id);
        EXPECT_TRUE(target) << id;
        return target ? target->Bounds.Min : Vector2();
    };
    const auto before = placeOf("LeaderboardButton"), settingsBefore = placeOf("SettingsButton");
    const auto play = User.FindTarget("PlayButton"), leaderboards = User.FindTarget("LeaderboardButton");
    ASSERT_TRUE(play && leaderboards);
    EXPECT_LT(play->Bounds.Min.y - leaderboards->Bounds.Max.y, play->Bounds.Size().y) << "a gap under Play";
    SaveLocalGame(GameModeType::Singleplayer);
    Get<LobbyNotificationsManager>().ForceImmediateRefresh();
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("MyGamesButton").has_value(); }));
    EXPECT_EQ(placeOf("LeaderboardButton"), before);
    EXPECT_EQ(placeOf("SettingsButton"), settingsBefore);
    Picture("main-menu-my-games");
}

class MyGamesCovers;

/// One way the player comes to My games from the main menu, and what the screens under it say.
struct WayIn {
    const char* Name;
    GameModeType SavedMode; ///< Five games of this mode are kept on the device first.
    std::function<void(MyGamesCovers&)> Press;
    std::vector<const char*> TermsBelow;
    const char* BackTo = "MainMenu";
};

void PrintTo(const WayIn& way, std::ostream* out) {
    *out << way.Name;
}

class MyGamesCovers : public MyGamesFlowTest, public testing::WithParamInterface<WayIn> {
public:
    void Press(std::string_view id) { User.Press(id); }
    [[nodiscard]] bool Opens(std::string_view button, const std::string& screen) {
        return MyGamesFlowTest::Opens(button, screen);
    }
    [[nodiscard]] bool Reaches(const std::string& screen) { return ReachesScreen(screen); }
    void RefreshLists() { Get<LobbyNotificationsManager>().ForceImmediateRefresh(); }
};

// My games stands over the menus' scenery alone: nothing of the screens it came over shows through its
// ground, however the player came, and while the lists refresh under it.
TEST_P(MyGamesCovers, NothingOfTheScreensBelow) {
    const WayIn& way = GetParam();
    LaunchToMainMenu();
    for (int game = 0; game < 5; ++game)
        SaveLocalGame(way.SavedMode);
    RefreshLists();
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("MyGamesButton").has_value(); }));
    way.Press(*this);
    ASSERT_TRUE(ReachesScreen("MyGamesMenu"));
    // Wide and near-square, as the lists refresh.
    for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}}) {
        Screen::SetResolution(size, false);
        RefreshLists();
        ASSERT_TRUE(StepUntil([&] { return Count(RowIds()) == 5; }));
        Step(30);
        const std::vector<std::string> texts = VisibleTexts();
        for (const char* term : way.TermsBelow)
            EXPECT_THAT(texts, testing::Not(Contains(Localisation::Translate(term)))) << term;
        Picture(fmt::format("my-games-over-the-menus-{0}-{1}x{2}", way.Name, size.x, size.y));
    }
    // The screen below shows again once the list has gone.
    User.Press("BackButton");
    ASSERT_TRUE(ReachesScreen(way.BackTo));
    Step(10);
    EXPECT_THAT(VisibleTexts(), Contains(Localisation::Translate(way.TermsBelow.back())));
}

const std::vector<const char*> kMainMenuSays{"Startup/Tagline", "Menus/Main/Play"};

INSTANTIATE_TEST_SUITE_P(
    FromTheMainMenu, MyGamesCovers,
    testing::Values(
        // Opened and left again at once, a few times over, as the lists refresh.
        WayIn{"ItsButton", GameModeType::Singleplayer,
              [](MyGamesCovers& test) {
                  for (int visit = 0; visit < 3; ++visit) {
                      test.Press("MyGamesButton");
                      ASSERT_TRUE(test.Reaches("MyGamesMenu"));
                      test.RefreshLists();
                      test.Press("BackButton");
                      ASSERT_TRUE(test.Reaches("MainMenu"));
                  }
                  test.Press("MyGamesButton");
              },
              kMainMenuSays},
        // The play menu's limit of saved games gives its place to My games.
        WayIn{"SinglePlayerLimit", GameModeType::Singleplayer,
              [](MyGamesCovers& test) {
                  ASSERT_TRUE(test.Opens("PlayButton", "PlayMenu"));
                  ASSERT_TRUE(test.Opens("SinglePlayerButton", "MessagePopup"));
                  test.Press("ConfirmButton");
              },
              kMainMenuSays},
        // Reached from the local modes, the limit leaves the play menu below, which must not show either.
        WayIn{"PassAndPlayLimit",
              GameModeType::PassAndPlay,
              [](MyGamesCovers& test) {
                  ASSERT_TRUE(test.Opens("PlayButton", "PlayMenu"));
                  ASSERT_TRUE(test.Opens("LocalButton", "LocalGameModesMenu"));
                  ASSERT_TRUE(test.Opens("PassAndPlayButton", "MessagePopup"));
                  test.Press("ConfirmButton");
              },
              {"Startup/Tagline", "Menus/Main/Play", "GameModes/Text/Title"},
              "PlayMenu"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MyGamesFlowTest, AGameLeftAndTheProgramRestartedIsResumedFromTheLocalTab) {
    for (const GameModeType mode : {GameModeType::Singleplayer, GameModeType::PassAndPlay}) {
        SCOPED_TRACE(static_cast<int>(mode));
        LaunchToMainMenu();
        const LobbyPtr lobby = StartLocalGame(mode, 2);
        const std::string gameId = lobby->GameId;
        // Closed mid-game: what the device kept is all there is.
        LaunchToMainMenu();
        // With no game on the other tabs, the list opens on the local one.
        OpenMyGames();
        ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(RowIds(), gameId); }));
        EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::SinglePlayer);
        EXPECT_THAT(VisibleTexts(), Contains(NameOf(*lobby)));
        EXPECT_THAT(VisibleTexts(), testing::Not(Contains("Saved game 1")));
        User.Press(gameId + "/ContinueGameButton");
        ASSERT_TRUE(StepUntil([&] {
            return Corvanta::Contains(SceneNames(), std::string("GameScene")) && Get<GameState>().LobbyData;
        }));
        EXPECT_EQ(Get<GameState>().LobbyData->GameId, gameId);
    }
}

// A saved game whose moves were cut short is set aside, says so, and stays in the list as damaged; the
// player's other games are untouched.
TEST_F(MyGamesFlowTest, ASavedGameCutShortIsSetAsideAndListedAsDamaged) {
    LaunchToMainMenu();
    const std::string damaged = StartLocalGame(GameModeType::Singleplayer, 2)->GameId;
    LaunchToMainMenu();
    const std::string sound = SaveLocalGame(GameModeType::Singleplayer);
    App.reset();
    const std::string key = "Plexxor.GameEventsKey_" + damaged;
    ASSERT_NO_FATAL_FAILURE(CutShort(key));

    LaunchToMainMenu();
    OpenMyGames();
    User.Press("SinglePlayerTab");
    ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(RowIds(), damaged); }));
    User.Press(damaged + "/ContinueGameButton");
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "MessagePopup"; }));
    Step(30);
    EXPECT_THAT(VisibleTexts(), Contains(Localisation::Translate("PopUps/Text/DamagedGame_Body")));
    EXPECT_THAT(VisibleTexts(),
                testing::Not(Contains(Localisation::Translate("PopUps/Text/LobbyConnectionIssue"))));
    EXPECT_FALSE(Corvanta::Contains(SceneNames(), std::string("GameScene")));
    EXPECT_FALSE(PersistentStorage::HasKey(key));
    EXPECT_TRUE(PersistentStorage::HasKey(key + ".Damaged"));
    // Reported once, when it was found, and not again each time the list is shown.
    EXPECT_EQ(
        std::ranges::count_if(Logged.Errors,
                              [&](const std::string& line) { return line.find(key) != std::string::npos; }),
        1);
    Logged.Errors.clear();

    User.Press("CancelButton");
    ASSERT_TRUE(ReachesScreen("MyGamesMenu"));
    ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(RowIds(), damaged); }));
    EXPECT_THAT(VisibleTexts(), Contains(Localisation::Translate("My Games/Text/Damaged")));
    User.Press(sound + "/ContinueGameButton");
    ASSERT_TRUE(StepUntil([&] {
        return Corvanta::Contains(SceneNames(), std::string("GameScene")) && Get<GameState>().LobbyData;
    }));
    EXPECT_EQ(Get<GameState>().LobbyData->GameId, sound);
}

// The play menu stops at five solo games and sends the player here; pass-and-play games are counted apart.
TEST_F(MyGamesFlowTest, AtTheSavedGameLimitTheLocalTabListsEveryGameAndResigningOneFreesASlot) {
    LaunchToMainMenu();
    std::vector<std::string> games;
    for (int game = 0; game < 5; ++game)
        games.push_back(SaveLocalGame(GameModeType::Singleplayer));
    games.push_back(SaveLocalGame(GameModeType::PassAndPlay));
    const auto countOf = [&](GameModeType mode) {
        return Count(Filter(Get<ILobbyManager>().GetSinglePlayerLobbiesAsync().Result(),
                            [&](const LobbyPtr& lobby) { return lobby->LobbyRoomData.GameMode == mode; }));
    };
    EXPECT_EQ(countOf(GameModeType::Singleplayer), 5);
    EXPECT_EQ(countOf(GameModeType::PassAndPlay), 1);

    // What the limit's popup does: the play menu gives way to the local tab.
    auto& controller = Get<FrontEndController>();
    controller.PushState(Type::PlayMenu);
    controller.ReplaceState<MyGamesMenuFrontEnd>().ShowLocalGames();
    ASSERT_TRUE(StepUntil([&] { return Count(RowIds()) == 6; }));
    EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::SinglePlayer);
    EXPECT_THAT(RowIds(), testing::UnorderedElementsAreArray(games));
    for (const char* name : {"Pass and play", "On this device · 6"})
        EXPECT_THAT(VisibleTexts(), Contains(name));
    for (const LobbyPtr& lobby : Get<ILobbyManager>().GetSinglePlayerLobbiesAsync().Result())
        EXPECT_THAT(VisibleTexts(), Contains(NameOf(*lobby)));

    User.Press(games[0] + "/ResignButton");
    ASSERT_TRUE(ReachesScreen("MessagePopup"));
    User.Key("Escape");
    ASSERT_TRUE(ReachesScreen("MyGamesMenu"));
    EXPECT_EQ(Count(RowIds()), 6);
    User.Press(games[0] + "/ResignButton");
    ASSERT_TRUE(ReachesScreen("MessagePopup"));
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return Count(RowIds()) == 5; }));
    EXPECT_FALSE(Corvanta::Contains(RowIds(), games[0]));
    EXPECT_EQ(countOf(GameModeType::Singleplayer), 4);

    User.Key("Escape");
    ASSERT_TRUE(ReachesScreen("MainMenu"));
    User.Key("Escape");
    EXPECT_TRUE(ReachesScreen("QuitPopup"));
}

// The list opens on the first tab that holds a game; a gamepad's shoulders step through the tabs, round at
// both ends; its back button closes the list.
TEST_F(MyGamesFlowTest, AGamepadStepsRoundTheTabsAndComesBack) {
    LaunchToMainMenu(Edition::Controller());
    const std::string gameId = SaveLocalGame(GameModeType::Singleplayer);
    Get<FrontEndController>().PushState(Type::MyGamesMenu);
    ASSERT_TRUE(ReachesScreen("MyGamesMenu"));
    // As the icon bar does for the screen on top; it hears no changes of screen yet.
    Get<FrontEndController>().Gamepad()->EnableActionMap(QVTInputActionMap::UI_MyGamesMenu);
    ASSERT_TRUE(StepUntil([&] { return RowIds() == std::vector{gameId}; }));
    EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::SinglePlayer);

    User.Pad(GamepadButton::RightShoulder);
    ASSERT_TRUE(StepUntil([&] { return RowIds().empty(); }));
    EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::YourTurn);
    EXPECT_FALSE(Games().SelectedLobby());

    User.Pad(GamepadButton::LeftShoulder);
    ASSERT_TRUE(StepUntil([&] { return RowIds() == std::vector{gameId}; }));
    EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::SinglePlayer);
    // The single row is the selection, and the list stays at its top.
    ASSERT_TRUE(StepUntil([&] { return Games().SelectedLobby().has_value(); }));
    EXPECT_EQ(Games().SelectedLobby()->GameId, gameId);
    EXPECT_EQ(Games().ScrollTarget(), 1);

    User.Pad(GamepadButton::East);
    EXPECT_TRUE(ReachesScreen("MainMenu"));
}

// Down a line of the grid scrolls the list to that line; along the line it stays.
TEST_F(MyGamesFlowTest, AGamepadScrollsTheGridByLines) {
    LaunchToMainMenu(Edition::Controller());
    std::vector<std::string> games;
    for (int game = 0; game < 7; ++game)
        games.push_back(SaveLocalGame(game % 2 ? GameModeType::PassAndPlay : GameModeType::Singleplayer));
    Get<FrontEndController>().PushState(Type::MyGamesMenu);
    ASSERT_TRUE(ReachesScreen("MyGamesMenu"));
    Get<FrontEndController>().Gamepad()->EnableActionMap(QVTInputActionMap::UI_MyGamesMenu);
    ASSERT_TRUE(StepUntil([&] { return Count(RowIds()) == 7; }));
    ASSERT_TRUE(StepUntil([&] { return Games().SelectedLobby().has_value(); }));
    const auto selected = [&] { return Games().SelectedLobby()->GameId; };
    EXPECT_EQ(selected(), RowIds()[0]);

    User.Pad(GamepadButton::DpadDown);
    ASSERT_TRUE(StepUntil([&] { return selected() == RowIds()[5]; }));
    EXPECT_FLOAT_EQ(Games().ScrollTarget(), 1 - 5.0f / 6);
    User.Pad(GamepadButton::DpadRight);
    ASSERT_TRUE(StepUntil([&] { return selected() == RowIds()[6]; }));
    EXPECT_FLOAT_EQ(Games().ScrollTarget(), 1 - 5.0f / 6);
    User.Pad(GamepadButton::DpadUp);
    ASSERT_TRUE(StepUntil([&] { return selected() == RowIds()[1]; }));
    EXPECT_FLOAT_EQ(Games().ScrollTarget(), 1);
}

} // namespace
} // namespace Corvanta
