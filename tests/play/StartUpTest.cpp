/*
 * Starts the whole application inside the test process and steps it from its first scene to the
 * menus, across a range of editions, with a damaged store and with scenes that cannot load. The
 * tests lean on the fixture's application, data folder and log: a second launch within a test
 * reads what the first left in the folder, which shows what lasts. Waiting is done by stepping
 * until a condition holds, so results are read only once the wanted scene is reached.
 */
#include "app/audio/MusicController.h"
#include "app/audio/SFXController.h"
#include "app/scenes/GameExitManager.h"
#include "app/scenes/PreGameSceneSetupInfo.h"
#include "app/settings/SettingsManager.h"
#include "engine/automation/Targets.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "multiplayer/connection/IInternetConnectionManager.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "session/GameManager.h"
#include "support/game/AppTest.h"
#include "support/server/TestServer.h"
#include "tutorials/FTUEStorage.h"

#include <sys/wait.h>

#include <csignal>

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using StartUpTest = AppTest;

// Works on its own copy, so the edition passed in keeps its flags. `off` is applied after `on`: a
// flag named in both ends up false.
Edition With(Edition edition, std::initializer_list<bool Edition::*> on,
             std::initializer_list<bool Edition::*> off = {}) {
    for (const auto flag : on)
        edition.*flag = true;
    for (const auto flag : off)
        edition.*flag = false;
    return edition;
}

const std::pair<const char*, Edition> kEditions[] = {
    {"Desktop", Edition::Desktop()},
    {"Companion", Edition::Companion()},
    {"Controller", Edition::Controller()},
    {"Ios", With(Edition::Companion(), {&Edition::IsIos}, {&Edition::IsAndroid})},
    {"Browser", With(Edition::Companion(), {&Edition::IsWebGL}, {&Edition::IsAndroid, &Edition::IsMobile})},
    {"Console", With(Edition::Controller(), {&Edition::IsConsole, &Edition::IsPs, &Edition::IsPs4},
                     {&Edition::IsStandalone})},
};

class EveryEdition : public AppTest, public testing::WithParamInterface<std::pair<const char*, Edition>> {};

TEST_P(EveryEdition, ShowsTwoSplashesAndReachesTheMenusWithTheServerDown) {
    Launch(GetParam().second);
    // Names in the order they were first seen; a scene that stays for many frames counts once.
    std::vector<std::string> seen;
    ASSERT_TRUE(StepUntil([&] {
        // Scenes are noted before logos, so a splash that appears in the same frame as its scene
        // still comes after it in the list.
        for (const auto& name : SceneNames())
            AppendIfAbsent(seen, name);
        for (const char* logo : {"Velloway", "Drenwick"})
            if (Contains(VisibleTexts(), logo))
                AppendIfAbsent(seen, logo);
        return Contains(seen, "FrontEndScene");
    }));
    // Taking the browser's extra scene out here lets one exact list serve all the editions below.
    EXPECT_EQ(RemoveFirst(seen, "PreloadingScene"), GetParam().second.IsWebGL);
    EXPECT_THAT(seen, ElementsAre("StartupScene", "Velloway", "Drenwick", "PreGameScene", "LoadingScene",
                                  "FrontEndScene"));
    Step();
    // The Browser row clears IsMobile, so it expects 60 although it is built from the Companion.
    EXPECT_EQ(Screen::FrameRateLimit(), GetParam().second.IsMobile ? 30 : 60);
}

INSTANTIATE_TEST_SUITE_P(, EveryEdition, testing::ValuesIn(kEditions),
                         [](const auto& test) { return test.param.first; });

TEST_F(StartUpTest, FindsTheRealServer) {
    TestServer server;
    Launch(Edition::Desktop(), server.Url());
    ASSERT_TRUE(ReachesMenus());
    EXPECT_TRUE(Get<IInternetConnectionManager>().InternetReachable());
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

TEST_F(StartUpTest, SavedSettingsAndTheCompanionIdSurviveAKill) {
    const auto companionId = [&] {
        return Get<IPlayerNetworkIdManager>().GetForGameMode(GameModeType::CompanionApp).value();
    };
    // The child shares the data folder, as the fixture was set up before the fork. SIGKILL ends it
    // with no destructor or exit handler run, so only what already reached the disk can survive.
    if (fork() == 0) {
        Launch(Edition::Companion());
        Get<SettingsManager>().SetMusicVolume(0.25f);
        Get<SettingsManager>().SaveAppliedSettings();
        // Set after the save, so 0.5 must be lost: the next launch gives 0.25 for music but 0.75
        // here.
        Get<SettingsManager>().SetSFXVolume(0.5f);
        // Memory is not shared after a fork; a file carries the id to the parent.
        Files::WriteAtomically(DataFolder.Path / "id", companionId());
        std::raise(SIGKILL);
    }
    // Until the child is dead, both processes would be using the same folder.
    wait(nullptr);

    Launch(Edition::Companion());
    EXPECT_EQ(Get<SettingsManager>().MusicVolume(), 0.25f);
    EXPECT_EQ(Get<SFXController>().Volume(), 0.75f);
    EXPECT_EQ(companionId(), Files::Read(DataFolder.Path / "id"));
}

TEST_F(StartUpTest, ADamagedStoreIsSetAsideAndTheGameStarts) {
    Launch();
    Get<SettingsManager>().SaveAppliedSettings();
    App.reset();
    // Takes the folder's first entry as the store, so the save above must have left a file there.
    const Files::Path store = *std::filesystem::directory_iterator(DataFolder.Path);
    Files::WriteAtomically(store, "{ cut");

    LaunchToMenus();
    EXPECT_THAT(Logged.Errors, testing::Contains(HasSubstr(store.filename().string())));
    // The damaged text must be kept whole, under whatever name.
    EXPECT_TRUE(
        std::ranges::any_of(std::filesystem::directory_iterator(DataFolder.Path), [](const auto& file) {
            return file.is_regular_file() && Files::Read(file) == "{ cut";
        }));
}

TEST_F(StartUpTest, AGameThatCannotLoadLeadsBackToTheMenus) {
    LaunchToMenus();
    Get<PreGameSceneSetupInfo>() = {.TargetScene = PreGameSetupTargetScene::GAME, .Map = "Nowhere"};
    Get<SceneLoader>().LoadPreGameScene();
    // The old menus must be gone first, or the next wait could be met by them before the game was
    // tried.
    ASSERT_TRUE(StepUntil([] { return !Scenes::Find("FrontEndScene"); }));
    EXPECT_TRUE(ReachesMenus());
    EXPECT_THAT(Logged.Errors, testing::Contains(HasSubstr("MAP_Nowhere")));
}

TEST_F(StartUpTest, MenusThatCannotLoadEndTheProgram) {
    Launch();
    Assets::DefineTemplate("FrontEndScene",
                           "import QtQuick; import Corvanta; Item { Script { type: 'GameInstaller' } }");
    EXPECT_TRUE(StepUntil(Application::IsQuitting));
    Logged.Mistakes.clear();
}

TEST_F(StartUpTest, AGameThatIsLeftIsKeptAndOneThatIsResignedIsGone) {
    LaunchToMenus();
    const LobbyPtr lobby = StartLocalGame(GameModeType::Singleplayer, 2);
    EXPECT_TRUE(Get<MusicController>().IsPlaying("Music_Brennor"));
    // The seed tells this game from a new one when it is opened again after the relaunch.
    const int seed = Get<GameState>().AIRNGSeed;
    Get<GameExitManager>().ExitToMainMenu();
    // Asking twice to leave must do no harm.
    Get<GameExitManager>().ExitToMainMenu();
    ASSERT_TRUE(ReachesMenus());
    EXPECT_FALSE(Get<MusicController>().IsPlaying("Music_Brennor"));

    LaunchToMenus();
    EnterGame(Get<ILobbyManager>().GetSinglePlayerLobbiesAsync().Result().at(0));
    EXPECT_EQ(Get<GameState>().AIRNGSeed, seed);

    GameTutorial tutorial = Get<FTUEStorage>().GetTutorialForMap("Brennor").value();
    // Ties the tutorial to this game, so that resigning the game is what turns it to Skipped.
    tutorial.m_GameId = lobby->GameId;
    Get<FTUEStorage>().SaveTutorial(tutorial);
    Get<GameExitManager>().ResignGame();
    ASSERT_TRUE(ReachesMenus());
    EXPECT_THAT(Get<ILobbyManager>().GetSinglePlayerLobbiesAsync().Result(), IsEmpty());
    EXPECT_THAT(Get<OfflineGameMessageManager>().GetEvents(lobby->GameId).Result(), IsEmpty());
    EXPECT_EQ(Get<FTUEStorage>().GetTutorialForMap("Brennor")->m_State, GameTutorial::State::Skipped);
}

TEST_F(StartUpTest, AResignationThatFailsStillLeavesAndDeletesNothing) {
    LaunchToMenus();
    const LobbyPtr lobby = StartLocalGame(GameModeType::Singleplayer, 2);
    Get<ILobbyManager>().MarkGameAsFinishedAsync(lobby->GameId); // A second time, it fails.
    Get<GameExitManager>().ResignGame();
    ASSERT_TRUE(ReachesMenus());
    // A resignation that succeeds empties this list, as the test above shows; here the events must
    // remain.
    EXPECT_THAT(Get<OfflineGameMessageManager>().GetEvents(lobby->GameId).Result(), testing::Not(IsEmpty()));
}

} // namespace
} // namespace Corvanta
