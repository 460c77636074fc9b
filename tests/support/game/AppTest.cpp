/*
 * Drives the whole application through its screens as a player would, pressing buttons and keys
 * and stepping frames until the expected screen appears. A test launches first, since the helpers
 * work on the running app. From the menus it can go on through the online screens, or start a
 * local game straight through the lobby services and enter its scenes. Waits for a screen have a
 * time limit, so one that never arrives gives a failure and not a hang.
 */
#include "support/game/AppTest.h"

#include "app/scenes/PreGameSceneSetupInfo.h"
#include "board/PositionBoardCamera.h"
#include "core/data/Json.h"
#include "devtools/GameDescription.h"
#include "hud/overlays/ShowPlayerOrderView.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/content/DataProvider.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "support/game/SkippedTutorials.h"
#include "tutorials/FTUEStorage.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

AppTest::AppTest() {
    User.DescribeScreen = GameDescription::DescribeScreen;
    User.DescribeGame = GameDescription::DescribeGame;
}

AppTest::~AppTest() {
    // Ends the app while `Logged` is still listening, so mistakes logged during shutdown count as
    // well.
    App.reset();
    EXPECT_THAT(Logged.Mistakes, testing::IsEmpty());
}

void AppTest::Launch(Edition edition, const std::string& serverUrl, std::function<void(Container&)> rebind) {
    // The old app is gone before the new one is built, so the two never use the data folder at the
    // same time.
    App.reset();
    App.emplace(AppOptions{.Edition = edition,
                           .DataFolder = DataFolder.Path,
                           .ServerUrl = serverUrl,
                           .IsHeadless = IsHeadless,
                           .Rebind = std::move(rebind)});
    SkipUnpromptedTutorials();
}

void AppTest::SkipUnpromptedTutorials() {
    if (!SkipsTutorials)
        return;
    auto& tutorials = App->GetEngine().ProjectContainer().Resolve<FTUEStorage>();
    // Only maps whose tutorial is still unprompted are overwritten, so a relaunch on the same data
    // folder keeps the other progress that an earlier run saved.
    for (const GameTutorial& skipped : SkippedTutorials())
        if (tutorials.GetTutorialForMap(skipped.m_MapName)->IsUnprompted())
            tutorials.SaveTutorial(skipped);
}

void AppTest::LaunchToMenus(Edition edition) {
    Launch(edition);
    ASSERT_TRUE(ReachesMenus());
    Step();
}

void AppTest::PassTheAgeGate() {
    ASSERT_TRUE(Reaches("AgeGate"));
    // Options count from 0, yet the birthday is 14 March, so option 0 is not January: month 3 and
    // day 14 are picked by their own numbers.
    Choose("MonthScroller", 3);
    User.Press("YearInputField");
    User.Type(std::to_string(BirthYear));
    User.Key("Return");
    Choose("DayScroller", 14);
    User.Press("ConfirmButton");
    // With the age check out of reach, its popup comes over the terms.
    if (StepUntil([&] { return User.CurrentScreen() == "MessagePopup"; }, 2))
        User.Key("Escape");
    ASSERT_TRUE(Reaches("AcceptTerms"));
}

void AppTest::PassTheFirstRun(const std::string& menu) {
    PassTheAgeGate();
    // A failed ASSERT in a called method returns from that method alone, so without this check the
    // presses below would go on against the wrong screen.
    if (HasFatalFailure())
        return;
    User.Press("TermsToggle");
    User.Press("PrivacyToggle");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches(menu)) << User.CurrentScreen();
}

// Walks up to `Option0` and then down `option` times, so the number is a place counted from 0: 3
// ends on the fourth entry. The limit of 200 stops the walk up if `Option0` never gets the focus.
void AppTest::Choose(std::string_view dropdown, int option) {
    User.Press(dropdown);
    // Up to the first option, from wherever the list starts.
    for (int step = 0; step < 200 && User.Focus() != "Option0"; ++step)
        User.Key("Up");
    for (int step = 0; step < option; ++step)
        User.Key("Down");
    User.Key("Return");
    Step();
}

LobbyPtr AppTest::StartLocalGame(GameModeType mode, int seatCount, const std::string& mapId,
                                 AIPlayerType computers) {
    auto& lobbies = Get<ILobbyManager>();
    const GameSetupInformation setup{
        .MapName = mapId, .GameMode = mode, .NumberOfPlayers = seatCount, .TimerMode = GameSpeed::Unlimited};
    LobbyPtr lobby = lobbies
                         .CreateGameAsync(setup, LobbyVisibility::InviteOnly,
                                          Get<DataProvider>().m_CosmeticData.GetDefault(), "", false)
                         .Result();
    // Each add returns the lobby anew, and it replaces the old pointer so that the test for a full
    // lobby looks at the latest one.
    while (!lobby->IsFull())
        lobby = (lobby->IsPassAndPlay() ? lobbies.AddGuest(lobby->GameId, false)
                                        : lobbies.AddAIPlayer(lobby->GameId, computers, false, {}))
                    .Result();
    lobby = lobbies.MarkGameAsStartedAsync(lobby->GameId).Result();
    EnterGame(lobby);
    return lobby;
}

// The lobby and the target scene are set before the load that needs them. The wait ends when
// exactly the board's scene and `GameScene` are loaded, in that order, and the game state has its
// lobby data.
void AppTest::EnterGame(const LobbyPtr& lobby) {
    const std::string board = Get<DataProvider>().m_Maps.GetMapData(lobby->LobbyRoomData.MapName)->BaseMapId;
    Get<ICurrentLobbyProvider>().SetCurrentLobby(lobby);
    Get<PreGameSceneSetupInfo>() = {.TargetScene = PreGameSetupTargetScene::GAME, .Map = board};
    Get<SceneLoader>().LoadPreGameScene();
    const std::vector<std::string> scenes{SceneLoader::GetBoardSceneName(board), "GameScene"};
    ASSERT_TRUE(StepUntil([&] { return SceneNames() == scenes && Get<GameState>().LobbyData; }));
}

// Waits for the player order state before the reset, so that the session has got that far when its
// states are cleared. The panel is then awaited twice: until it shows, so that the skip has
// something to close, and until it is gone.
void AppTest::HoldTheTable() {
    auto& views = Get<GameViewManager>();
    ASSERT_TRUE(StepUntil([&] { return views.CurrentViewState() == GameViewStateType::ShowPlayerOrder; }));
    // Back to the start with no state told, so that none moves on.
    views.Reset();
    auto& board = Get<ShowPlayerOrderView>();
    const auto isShown = [&] { return board.UI().GetObject("Panel").IsActive(); };
    ASSERT_TRUE(StepUntil(isShown));
    board.OnSkipButton();
    ASSERT_TRUE(StepUntil([&] { return !isShown(); }));
    Get<PositionBoardCamera>().SetInteractionEnabled(true);
}

bool AppTest::OpensOnline(bool isLongDistance) {
    if (!Opens("PlayButton", "PlayMenu"))
        return false;
    User.Press(isLongDistance ? "LongDistanceButton" : "OnlineButton");
    // The first time, long distance explains itself.
    if (isLongDistance && StepUntil([&] { return User.CurrentScreen() == "MessagePopup"; }, 3))
        User.Press("ConfirmButton");
    return Reaches("MultiplayerCreateOrJoinMenu");
}

bool AppTest::OpensSeats(bool isLongDistance) {
    return OpensOnline(isLongDistance) && Opens("CreateNewGameButton", "SelectMapMenu") &&
           Opens("ConfirmButton", "SelectNumPlayersMenu");
}

bool AppTest::OpensATableForTwo(bool isLongDistance) {
    if (!OpensSeats(isLongDistance))
        return false;
    for (int press = 0; press < 3; ++press)
        User.Press("PlayerSlot2/RemovePlayerButton");
    User.Press("ConfirmButton");
    return Reaches("GameLobbyUIMenu");
}

bool AppTest::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (int frame = 0; frame < maxSeconds * 60 && !condition(); ++frame)
        Step();
    return condition();
}

UITools::BindingManager& AppTest::ScreenUI(FrontEndViewStateType screen) {
    return Scenes::Loaded().back().SceneContainer().Resolve<UITools::BindingManager>(screen);
}

std::vector<std::string> AppTest::SceneNames() {
    return Transform(Scenes::Loaded(), &Scene::Name);
}

} // namespace Corvanta
