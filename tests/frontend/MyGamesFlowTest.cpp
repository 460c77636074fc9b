#include "app/analytics/GDPRManager.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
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

    MyGamesController& Games() { return Get<MyGamesMenuFrontEnd>().Games(); }
    std::vector<std::string> RowIds() { return Games().RowIds(); }
};

// Each kind of game kept on the device comes back after a restart, from the local tab.
TEST_F(MyGamesFlowTest, AGameLeftAndTheProgramRestartedIsResumedFromTheLocalTab) {
    for (const GameModeType mode : {GameModeType::Singleplayer, GameModeType::PassAndPlay}) {
        SCOPED_TRACE(static_cast<int>(mode));
        LaunchToMainMenu();
        const std::string gameId = StartLocalGame(mode, 2)->GameId;
        // Closed mid-game: what the device kept is all there is.
        LaunchToMainMenu();
        OpenMyGames();
        User.Press("SinglePlayerTab");
        ASSERT_TRUE(StepUntil([&] { return Corvanta::Contains(RowIds(), gameId); }));
        EXPECT_THAT(VisibleTexts(), Contains("Saved game 1"));
        User.Press(gameId + "/ContinueGameButton");
        ASSERT_TRUE(StepUntil([&] {
            return Corvanta::Contains(SceneNames(), std::string("GameScene")) && Get<GameState>().LobbyData;
        }));
        EXPECT_EQ(Get<GameState>().LobbyData->GameId, gameId);
    }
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
    for (const char* name : {"Saved game 1", "Saved game 6", "Pass and play", "On this device · 6"})
        EXPECT_THAT(VisibleTexts(), Contains(name));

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

// A gamepad's shoulders step through the tabs, round at both ends; its back button closes the list.
TEST_F(MyGamesFlowTest, AGamepadStepsRoundTheTabsAndComesBack) {
    LaunchToMainMenu(Edition::Controller());
    const std::string gameId = SaveLocalGame(GameModeType::Singleplayer);
    Get<FrontEndController>().PushState(Type::MyGamesMenu);
    ASSERT_TRUE(ReachesScreen("MyGamesMenu"));
    EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::YourTurn);
    // As the icon bar does for the screen on top; it hears no changes of screen yet.
    Get<FrontEndController>().Gamepad()->EnableActionMap(QVTInputActionMap::UI_MyGamesMenu);

    User.Pad(GamepadButton::LeftShoulder);
    ASSERT_TRUE(StepUntil([&] { return RowIds() == std::vector{gameId}; }));
    EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::SinglePlayer);
    // The single row is the selection, and the list stays at its top.
    ASSERT_TRUE(StepUntil([&] { return Games().SelectedLobby().has_value(); }));
    EXPECT_EQ(Games().SelectedLobby()->GameId, gameId);
    EXPECT_EQ(Games().ScrollTarget(), 1);

    User.Pad(GamepadButton::RightShoulder);
    ASSERT_TRUE(StepUntil([&] { return RowIds().empty(); }));
    EXPECT_EQ(Games().CurrentTab(), MyGamesController::Tabs::YourTurn);
    EXPECT_FALSE(Games().SelectedLobby());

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
    User.Pad(GamepadButton::LeftShoulder);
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
