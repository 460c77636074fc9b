/*
 * Drives the debug tools of the launched app as a user or an automation client would: through
 * keys, button presses and console lines, with the results read from game state, storage, files
 * and the log. Most tests call LaunchDevelopmentBuild first, which waits until the debug commands
 * are registered, while one launches a release edition to show that they are absent there. A line
 * reaches the console either directly through Console().Run, where refusals throw, or through Run,
 * which wraps it in an automation request and returns a JSON reply. The latter needs
 * User.RunConsoleLine to be set beforehand.
 */
#include "devtools/debugmanager/DebugManager.h"

#include "app/libs/storage/PersistentStorage.h"
#include "core/time/Clock.h"
#include "devtools/console/ConsoleEnableViaButton.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/console/RemoteDebug.h"
#include "devtools/debugmanager/DebugHelper.h"
#include "devtools/debugmanager/DebugSettings.h"
#include "devtools/debugmanager/SaveFileDebugManager.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/automation/VirtualInput.h"
#include "engine/system/Application.h"
#include "frontend/stack/FrontEndController.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/state/GameState.h"
#include "support/game/AppTest.h"
#include "tutorials/FTUEStorage.h"

#include <filesystem>

namespace Corvanta {
namespace {

using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using VLW::Storage::PersistentStorage;

class DebugManagerTest : public AppTest {
protected:
    // Waiting for one known command shows that the debug manager has registered with the console.
    // Without it a test could run its first line too early.
    void LaunchDevelopmentBuild() {
        LaunchToMenus(Edition::Desktop().ForDevelopment());
        ASSERT_TRUE(StepUntil([&] { return Console().Find("QuickStartSpGame") != nullptr; }));
    }

    DeveloperConsole& Console() { return Get<DeveloperConsole>(); }

    /// What automation's "console" request does.
    std::string Run(const std::string& line) {
        // The line is pasted into the JSON as it is, so a quote or a backslash in it would have to
        // be escaped by the caller.
        const std::string reply = User.Answer(R"({"do":"console","line":")" + line + R"("})");
        Step();
        return reply;
    }

    // The scene alone is not enough: callers dereference LobbyData straight after this turns true.
    bool IsInGame() {
        return testing::Value(SceneNames(), Contains("GameScene")) && Get<GameState>().LobbyData;
    }

    std::string StoredLobbies() { return PersistentStorage::GetString(DebugManager::SAVE_DATA_LOBBY_KEY); }
};

// Width and height are a tenth of the screen's, and the rest of the width is split evenly. For
// 1080 by 1920 that is 108 by 192 with x = (1080 - 108) / 2 = 486, and for 1920 by 1080 x = (1920
// - 192) / 2 = 864.
TEST(ConsoleEnableViaButton, SitsAtTheTopMiddleOverATenthOfTheScreen) {
    EXPECT_EQ(ConsoleEnableViaButton::RectFor(1080, 1920),
              (ConsoleEnableViaButton::PixelRect{486, 0, 108, 192}));
    EXPECT_EQ(ConsoleEnableViaButton::RectFor(1920, 1080),
              (ConsoleEnableViaButton::PixelRect{864, 0, 192, 108}));
}

// The game id is new on each call and 36 characters long, the length of a UUID in text with its
// hyphens. Left out, the map falls back to Kettrim. The room is set for four players though only
// DebugUser is looked up in it.
TEST(DebugHelper, MakesAOnePlayerLobbyOfItsOwnEachTime) {
    const LobbyData first = DebugHelper::GetDebugLobbyData("Trial", "Brennor");
    const LobbyData second = DebugHelper::GetDebugLobbyData("Trial");
    EXPECT_NE(first.GameId, second.GameId);
    EXPECT_EQ(first.GameId.size(), 36u);
    EXPECT_EQ(first.LobbyOwnerId, "DebugUser");
    ASSERT_TRUE(first.GetPlayerData("DebugUser"));
    EXPECT_EQ(first.GetPlayerData("DebugUser")->PlayerIdType, PlayerIdType::Player1);
    EXPECT_EQ(first.LobbyRoomData.MapName, "Brennor");
    EXPECT_EQ(second.LobbyRoomData.MapName, "Kettrim");
    EXPECT_EQ(first.LobbyRoomData.NumberOfPlayers, 4);
    EXPECT_EQ(first.LobbyRoomData.GameName, "Trial");
    EXPECT_EQ(first.LobbyRoomData.TimerMode, GameSpeed::Blitz);
}

// The text is compared whole, so the order of the keys, the lack of blanks and the empty values
// all count.
TEST(SaveFileDebugManager, WritesTheBuildsRecordCompactlyInItsOrder) {
    EXPECT_EQ(
        SaveFileDebugManager::GenerateBuildMetadata(),
        R"({"BUILD_CHANGELIST":"100001","BUILD_BRANCH":"main","BUILD_VERSION":"1.7.1","BUILD_MACHINE":"",)"
        R"("GAME_VERSION":"","SWITCH_RELEASE_VERSION":"4","SWITCH_APPLICATION_ID":"","PS4_REGION":""})");
}

TEST_F(DebugManagerTest, ReleaseBuildsHaveNoCommandsAndNoConsole) {
    LaunchToMenus(Edition::Desktop());
    // The handler is wired up here too, so that the failed reply further down comes from the
    // console not knowing the command and not from a route that leads nowhere.
    User.RunConsoleLine = [&](const std::string& line) { Console().Run(line); };
    User.Key("QuoteLeft");
    Step(2);
    EXPECT_FALSE(Console().IsVisible());
    EXPECT_TRUE(Console().Commands().empty());
    EXPECT_TRUE(Console().SaveFiles().empty());
    EXPECT_FALSE(User.FindTarget("ConsoleEnableButton"));
    EXPECT_THAT(Run("QuickStartSpGame"), HasSubstr(R"("ok":false)"));
}

TEST_F(DebugManagerTest, BackquoteOpensTheConsoleAndEscapeClosesIt) {
    LaunchDevelopmentBuild();
    ASSERT_TRUE(Reaches("AgeGate"));
    User.Key("QuoteLeft");
    Step(2);
    ASSERT_TRUE(Console().IsVisible());
    EXPECT_TRUE(User.FindTarget("CloseButton"));
    // Kept to show that opening and closing the console leaves the screen beneath it as it was.
    const std::string screen = User.CurrentScreen();
    // No field is clicked first: the console's line has the keyboard as soon as the console opens.
    User.Type("PrintMpAndCaVersion");
    User.Key("Return");
    Step(2);
    EXPECT_THAT(Console().Output(), Contains("Multiplayer version: 7, Companion App version: 1"));
    User.Key("Escape");
    Step(2);
    EXPECT_FALSE(Console().IsVisible());
    EXPECT_EQ(User.CurrentScreen(), screen);

    User.Press("ConsoleEnableButton");
    Step(2);
    EXPECT_TRUE(Console().IsVisible());
    User.Press("SaveFilesButton");
    EXPECT_TRUE(
        std::filesystem::exists(Application::DataFolder() / "dumps" / "ConsoleFiles" / "BuildMetadata.json"));
    User.Press("CloseButton");
    Step(2);
    EXPECT_FALSE(Console().IsVisible());
}

TEST_F(DebugManagerTest, TheResetButtonAsksBeforeItResignsEveryGame) {
    LaunchDevelopmentBuild();
    auto& lobbies = Get<ILobbyManager>();
    const GameSetupInformation setup{.MapName = "Kettrim",
                                     .GameMode = GameModeType::Singleplayer,
                                     .NumberOfPlayers = 1,
                                     .TimerMode = GameSpeed::Unlimited};
    // The lobby has to be marked as started as well as created, as a game in progress is what the
    // reset is meant to resign.
    const auto lobby = lobbies.CreateGameAsync(setup, LobbyVisibility::InviteOnly, {}, "", false).Result();
    lobbies.MarkGameAsStartedAsync(lobby->GameId).Result();
    // Asks the manager anew on each call, so that it can be polled while the resigning goes on.
    const auto stored = [&] { return lobbies.GetSinglePlayerLobbiesAsync().Result().size(); };
    ASSERT_EQ(stored(), 1u);
    Console().Show();
    Step(2);
    User.Press("ResetButton");
    // While the question is up, its two buttons stand in place of the reset button. Cancelling
    // brings that button back, as the second press on it shows.
    EXPECT_FALSE(User.FindTarget("ResetButton"));
    User.Press("ResetCancelButton");
    EXPECT_EQ(stored(), 1u);
    User.Press("ResetButton");
    User.Press("ResetConfirmButton");
    // Resigning is not finished when the press returns, so the count is polled until it reaches
    // zero.
    ASSERT_TRUE(StepUntil([&] { return stored() == 0; }));
    EXPECT_THAT(Logged.Lines, Contains("DebugManager.ResignAllGames All games resigned!"));
}

TEST_F(DebugManagerTest, TheDebugScreenTakesItsPlaceOnTheStackAndLeavesIt) {
    LaunchDevelopmentBuild();
    auto& controller = Get<FrontEndController>();
    const std::string below = User.CurrentScreen();
    ASSERT_TRUE(controller.PushState(FrontEndViewStateType::DebugStartGame));
    EXPECT_EQ(controller.TopStateType(), FrontEndViewStateType::DebugStartGame);
    controller.PopState(FrontEndViewStateType::DebugStartGame);
    EXPECT_EQ(User.CurrentScreen(), below);
}

TEST_F(DebugManagerTest, QuickStartsClampTheSeatsToTheMap) {
    LaunchDevelopmentBuild();
    User.RunConsoleLine = [&](const std::string& line) { Console().Run(line); };
    // Asks for far more players than the map seats. The lobby ends up with five users, all of them
    // human as pass-and-play needs.
    EXPECT_THAT(Run("QuickStartPnPGameWithArgs Kettrim 9 9"), HasSubstr(R"("ok":true)"));
    ASSERT_TRUE(StepUntil([&] { return IsInGame(); }));
    const LobbyData& lobby = *Get<GameState>().LobbyData;
    EXPECT_EQ(lobby.LobbyRoomData.GameMode, GameModeType::PassAndPlay);
    EXPECT_EQ(lobby.LobbyRoomData.GameName, "Test PnP Game");
    ASSERT_EQ(lobby.UserData.size(), 5u);
    for (const auto& [userId, user] : lobby.UserData)
        EXPECT_EQ(user.PlayerType, PlayerType::Human) << userId;
}

TEST_F(DebugManagerTest, TheRemoteRouteTurnsUnderscoresIntoBlanks) {
    LaunchDevelopmentBuild();
    User.RunRemoteDebugLine = [&](const std::string& line) { RemoteDebug(Console()).RunDebugCommand(line); };
    // The underscore becomes a blank before the line is parsed, so the complaint names only
    // "ForceOrder" and not the whole text. The reply is JSON, which is why the quotes inside the
    // message are expected with a backslash before them.
    EXPECT_THAT(User.Answer(R"({"do":"remote-debug","line":"ForceOrder_First"})"),
                HasSubstr("There is no command \\\"ForceOrder\\\""));
    // The trailing 2 ends in a lobby of three users, as the size at the end of the test shows.
    EXPECT_THAT(User.Answer(R"({"do":"remote-debug","line":"QuickStartSpGameWithArgs_Kettrim_2"})"),
                HasSubstr(R"("ok":true)"));
    EXPECT_THAT(Logged.Lines, Contains("Running Remote Debug Command: QuickStartSpGameWithArgs Kettrim 2"));
    ASSERT_TRUE(StepUntil([&] { return IsInGame(); }));
    EXPECT_EQ(Get<GameState>().LobbyData->UserData.size(), 3u);
}

TEST_F(DebugManagerTest, ForcingTenCardsLeavesExactlyTenOfThatColourOnTop) {
    LaunchDevelopmentBuild();
    StartLocalGame(GameModeType::Singleplayer, 2, "Kettrim");
    auto& deck = Get<GameState>().TrainCardDeck;
    // With 30 cards in the deck the count must stay at 30, and with only 4 it must grow to 10. The
    // second round starts from the 20 cards that the first one leaves after its ten are drawn, and
    // the loop draws those down to 4.
    for (const auto& [size, expected] : {std::pair{30, 30}, std::pair{4, 10}}) {
        while (deck.GetNumCardsInDeck() > size)
            deck.DrawCard();
        Console().Run("ForceNext10TrainDeckCard Red");
        EXPECT_EQ(deck.GetNumCardsInDeck(), expected);
        const auto top = deck.DrawCards(10);
        EXPECT_THAT(top, Each(TrainColourType::Red));
        // Each() also holds for an empty list, so the number of cards needs a check of its own.
        EXPECT_EQ(top.size(), 10u);
    }
}

TEST_F(DebugManagerTest, LoadingADumpAndThenItsBackupBringsTheStoredGamesBack) {
    LaunchDevelopmentBuild();
    auto& lobbies = Get<ILobbyManager>();
    // Puts a started single-player game into storage and returns its id, by which the stored text
    // is searched later.
    const auto store = [&](const char* name) {
        const GameSetupInformation setup{.MapName = "Kettrim",
                                         .GameMode = GameModeType::Singleplayer,
                                         .NumberOfPlayers = 1,
                                         .GameName = name,
                                         .TimerMode = GameSpeed::Unlimited};
        const auto lobby =
            lobbies.CreateGameAsync(setup, LobbyVisibility::InviteOnly, {}, "", false).Result();
        return lobbies.MarkGameAsStartedAsync(lobby->GameId).Result()->GameId;
    };
    const std::string a = store("A");
    // The dump is taken between the two games, so it holds `a` and knows nothing of `b`.
    Console().Run("SaveFileDump A");
    const std::string b = store("B");
    ASSERT_THAT(StoredLobbies(), HasSubstr(b));

    // Loading replaces the stored lobbies but first keeps the present ones as a dump named
    // QVT_SaveFile_bak. That is the only place where `b` survives, and loading it by name brings
    // `b` back.
    Console().Run("SaveFileLoadDump A");
    EXPECT_THAT(StoredLobbies(), HasSubstr(a));
    EXPECT_THAT(StoredLobbies(), Not(HasSubstr(b)));
    EXPECT_FALSE(lobbies.GetSinglePlayerLobbiesAsync().Result().empty());
    Console().Run("SaveFileLoadDump QVT_SaveFile_bak");
    EXPECT_THAT(StoredLobbies(), HasSubstr(b));
    // The lobby manager has to see the restored game as well, not just the raw storage, so it must
    // not go on answering from what it read before the load.
    const auto kept = lobbies.GetSinglePlayerLobbiesAsync().Result();
    EXPECT_TRUE(std::ranges::any_of(kept, [&](const LobbyPtr& lobby) { return lobby->GameId == b; }));

    const auto root = Application::DataFolder() / "dumps";
    EXPECT_TRUE(std::filesystem::exists(root / "A" / DebugManager::DumpSaveFileName));
    // A dump's name becomes a folder under dumps, so names with separators or dots that lead
    // elsewhere are refused with invalid_argument. The last literal puts two backslashes into the
    // line.
    for (const char* unsafe : {"../x", "a/b", "..", "a\\\\b"})
        EXPECT_THROW(Console().Run(std::string("SaveFileDump ") + unsafe), std::invalid_argument) << unsafe;
    // This is where "../x" would have landed: beside the dumps folder instead of in it.
    EXPECT_FALSE(std::filesystem::exists(root.parent_path() / "x"));
}

TEST_F(DebugManagerTest, LeaderboardAndHubCommandsReportWhatTheyFind) {
    LaunchDevelopmentBuild();
    Console().Run("LogLumoraInfo");
    EXPECT_THAT(Logged.Lines, Contains("LUMORA not logged in"));
    auto& leaderboards = Get<LeaderboardManager>();
    // Without an argument the switch is turned on; only an explicit false turns it off.
    Console().Run("LeaderboardSetFailScoreSubmission");
    EXPECT_TRUE(leaderboards.DEBUG_FailScoreSubmission);
    Console().Run("LeaderboardSetFailScoreSubmission false");
    EXPECT_FALSE(leaderboards.DEBUG_FailScoreSubmission);
    Console().Run("LeaderboardLogStats");
    // The statistics arrive some frames after the command returns, so the log is polled for the
    // line's beginning.
    ASSERT_TRUE(StepUntil([&] {
        return std::ranges::any_of(
            Logged.Lines, [](const std::string& line) { return line.starts_with("LEADERBOARD_STATS {"); });
    }));
    EXPECT_THROW(Console().Run("LeaderboardGetCurrentPositions Everyone"), ConsoleError);
}

TEST_F(DebugManagerTest, DeletingPersistentDataNeedsItsArgument) {
    LaunchDevelopmentBuild();
    const auto marker = Application::DataFolder() / "marker.txt";
    Files::WriteAtomically(marker, "kept");
    Console().Run("DeletePersistentData false");
    EXPECT_TRUE(std::filesystem::exists(marker));
    // Left out, the argument counts as a yes: the bare command deletes the data, and only "false"
    // keeps it.
    Console().Run("DeletePersistentData");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(DebugManagerTest, ResetFtueResetsEveryMapsTutorial) {
    LaunchDevelopmentBuild();
    auto& tutorials = Get<FTUEStorage>();
    // All tutorials are moved away from their initial state first, since otherwise the reset would
    // have nothing to change and the check would pass by itself.
    for (const auto mapId : GameTutorial::MapIds()) {
        auto tutorial = tutorials.GetTutorialForMap(mapId).value();
        tutorial.m_State = GameTutorial::State::Completed;
        tutorials.SaveTutorial(tutorial);
    }
    tutorials.SetSeenLongDistancePopup(true);
    Console().Run("ResetFtue");
    // Pins the number of maps, without which the loop below would also pass on an empty or
    // shortened list.
    EXPECT_EQ(GameTutorial::MapIds().size(), 13u);
    for (const auto mapId : GameTutorial::MapIds())
        EXPECT_TRUE(tutorials.GetTutorialForMap(mapId)->IsUnprompted()) << mapId;
    EXPECT_FALSE(tutorials.SeenLongDistancePopup());
}

TEST_F(DebugManagerTest, SpeedKeysActOnlyWhileNothingIsTyped) {
    LaunchDevelopmentBuild();
    // The modifier is delivered before the key goes down and released after it, so that the key is
    // seen with the modifier held. The step at the end gives the game a frame to react.
    const auto press = [&](std::string_view modifier, std::string_view key) {
        VirtualInput::Key(modifier, true);
        VirtualInput::Deliver();
        User.Key(key);
        VirtualInput::Key(modifier, false);
        VirtualInput::Deliver();
        Step();
    };
    // Shift speeds the game up and Alt slows it down: Shift+4 gives 10, Alt+5 gives 0.02, Alt+3
    // gives a third, and Shift+1 returns to normal speed.
    press("Shift", "4");
    EXPECT_FLOAT_EQ(Time::Scale(), 10);
    press("Alt", "5");
    EXPECT_FLOAT_EQ(Time::Scale(), 0.02f);
    press("Alt", "3");
    EXPECT_THAT(Logged.Lines, Contains("Game Speed is now 0.3333333"));
    press("Shift", "1");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    User.Key("QuoteLeft"); // The console's line has the keys now.
    Step(2);
    press("Shift", "4");
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // The speed cannot show whether this key acted, so the test looks for the warning that its
    // shortcut would log outside the lobby menu.
    press("Shift", "R");
    EXPECT_THAT(Logged.Warnings,
                Not(Contains("SelectLobbyPlayer - Must be on the GameLobbyUIMenu view state.")));
}

} // namespace
} // namespace Corvanta
