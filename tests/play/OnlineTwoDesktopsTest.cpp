#include "board/BoardView.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/maps/SelectMapMenu.h"
#include "hud/overlays/AwayNoticeView.h"
#include "hud/players/TurnTimerView.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "play/DeckDrawer.h"
#include "play/RemoteDevice.h"
#include "rules/commands/CommandSeat.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/OnlineAppTest.h"
#include "support/game/ScriptedPlayer.h"
#include "support/server/HubSignIn.h"
#include "support/server/PostgresCluster.h"

namespace Corvanta {
namespace {

/// Two people online, each on a desktop program of their own with a hub account of their own: this process is
/// Ada's, and Bo's program is another, signed in through the hub's screens with the code from his mail.
class OnlineTwoDesktopsTest : public OnlineAppTest {
protected:
    explicit OnlineTwoDesktopsTest(Server::ServerSettings settings = {})
        : OnlineAppTest(std::move(settings)) {}

    /// What the other program's window shows, kept for a person to look at as this one's pictures are.
    static void BosPicture(RemoteDevice& device, const std::string& name) {
        if (const auto folder = PicturesFolder())
            device.Ask({{"do", "screenshot"}, {"path", (*folder / (name + ".png")).string()}});
    }

    /// Ada opens a public game for two, and Bo, signed in by his mail, joins it from the browser and is
    /// ready; both wait for their tickets.
    void SeatBoInAGameOfTwo(RemoteDevice& bo, bool isLongDistance) {
        bo.Board("MainMenu");
        ASSERT_NO_FATAL_FAILURE(
            bo.SignInThroughTheHub("bo@example.org", [&] { return MailedCode(Server, "bo@example.org"); }));
        ASSERT_TRUE(OpensALobbyForTwo(isLongDistance));
        m_GameId = Get<ICurrentLobbyProvider>().CurrentGameId().value();
        ASSERT_NO_FATAL_FAILURE(bo.JoinFromTheBrowser(m_GameId, isLongDistance));
        bo.Press("ConfirmButton");
        ASSERT_TRUE(BothUntil(bo, [&] { return Shows("Starting in 6"); }, 200));
        ASSERT_TRUE(BothUntil(bo,
                              [&] {
                                  return Contains(SceneNames(), std::string("GameScene")) &&
                                         bo.Screen() == "ChooseInitialCards";
                              }))
            << "at " << User.CurrentScreen() << ", Bo at " << bo.Screen() << ": " << bo.LastLogLines();
    }

    /// The same, with Ada's program started and signed in first.
    void LaunchAndSeatBo(RemoteDevice& bo, bool isLongDistance) {
        LaunchSignedIn();
        ASSERT_NO_FATAL_FAILURE(SeatBoInAGameOfTwo(bo, isLongDistance));
    }

    [[nodiscard]] bool BothUntil(RemoteDevice& bo, const std::function<bool()>& condition,
                                 int rounds = 3000) {
        for (int round = 0; round < rounds; ++round) {
            if (condition())
                return true;
            Step(5);
            bo.Step(5);
        }
        return condition();
    }

    /// Ada and Bo each play their turns, until `condition` holds; tells whether it did. A game that stands
    /// still for longer than any turn's timer fails at once, where it would wait for ever.
    [[nodiscard]] bool PlayUntil(ScriptedPlayer& ada, DeckDrawer& bo, const std::function<bool()>& condition,
                                 int rounds = 60000) {
        constexpr int kStillRounds = 6000; // 30,000 frames: over eight minutes of the game's time
        size_t events = 0;
        for (int round = 0, still = 0; round < rounds && !condition(); ++round) {
            if (SceneNames().back() == "GameScene") {
                const size_t now = Get<GameState>().GameCommandsHistory().size();
                still = std::exchange(events, now) == now ? still + 1 : 0;
                if (still == kStillRounds) {
                    ADD_FAILURE() << "The game stood still at move " << now << ", Ada at "
                                  << User.CurrentScreen() << ", Bo at " << bo.Device().Screen();
                    return false;
                }
            }
            const bool acted = ada.Act();
            if (!bo.Act())
                bo.Device().Step(5);
            if (!acted)
                Step(5);
        }
        return condition();
    }

    static size_t EventCount(RemoteDevice& device) {
        return device.Ask({{"do", "game"}}).at("events").as_array().size();
    }
    /// Whether the last move that the device has played is a turn's start that it made for an absent player.
    static bool EndsWithAForcedTurnStart(RemoteDevice& device) {
        return EndsWithAForcedTurnStart(device.Ask({{"do", "game"}}));
    }
    /// The same of a game as a device's automation answers it.
    static bool EndsWithAForcedTurnStart(const Json::Value& game) {
        const Json::Array& events = game.at("events").as_array();
        if (events.empty())
            return false;
        const Json::Value command = Json::Parse(std::string(events.back().at("Data").as_string()));
        return std::string_view(command.at("$type").as_string()).starts_with("Corvanta.TurnStartCommand") &&
               command.at("m_ForcedMove").as_bool();
    }
    Json::Value MyGame() { return Json::Parse(User.Answer(R"({"do":"game"})")); }

    std::string m_GameId;
};

TEST_F(OnlineTwoDesktopsTest, TwoAccountsMeetInTheBrowserAndPlayALiveGameToTheSameVictoryScreen) {
    RemoteDevice bo("desktop", Server.Url());
    ASSERT_NO_FATAL_FAILURE(LaunchAndSeatBo(bo, false));

    ScriptedPlayer ada(*this, User, 3);
    // Bo claims as soon as his hand pays for a track, so the game ends in fewer turns.
    DeckDrawer drawer(
        bo, [&] { return DeckDrawer::LongestClaim(Get<GameState>(), Get<BoardView>(), true); }, true);
    const bool isOver = PlayUntil(
        ada, drawer, [&] { return SceneNames().back() == "GameScene" && Get<GameState>().IsGameOver; });
    ASSERT_TRUE(isOver) << "at " << User.CurrentScreen() << ", Bo at " << bo.Screen();
    EXPECT_GT(drawer.Draws, 0);

    // Both reach the victory screen, which leads on to the ranks when the game counted, holding the same
    // game.
    const auto onVictoryScreen = [](const auto& hasTarget) {
        return hasTarget("MenuButton") || hasTarget("ContinueToRankingButton");
    };
    ASSERT_TRUE(BothUntil(bo, [&] {
        const std::vector<std::string> targets = bo.Targets();
        return onVictoryScreen([&](const char* id) { return User.FindTarget(id).has_value(); }) &&
               onVictoryScreen([&](const char* id) { return Contains(targets, std::string(id)); });
    }));
    const Json::Value game = MyGame();
    ASSERT_TRUE(BothUntil(bo, [&] { return EventCount(bo) == game.at("events").as_array().size(); }));
    EXPECT_EQ(bo.Ask({{"do", "game"}}).at("dump"), game.at("dump"));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Ada leaves her turn of a live game alone: her turn's own time runs out, then her reserve, which the timer
// counts down in its place and names, so that it does not read as the turn's timer starting again; then a
// move is made for her and the turn passes to Bo. Either desktop may make it: her own turn's timer takes its
// default action as her reserve runs out, and Bo's forces the move a second after her deadline. Which comes
// first depends on how quickly each program gets there, so both are right.
TEST_F(OnlineTwoDesktopsTest, ALiveTurnLeftAloneCountsItsReserveUnderItsNameAndThenPasses) {
    RemoteDevice bo("desktop", Server.Url());
    ASSERT_NO_FATAL_FAILURE(LaunchAndSeatBo(bo, false));
    ScriptedPlayer ada(*this, User, 3);
    DeckDrawer drawer(bo, [] { return std::optional<DeckDrawer::Claim>(); }, true);
    const PlayerIdType me = Get<LocalPlayerManager>().PlayerId;
    const auto myTurnUntouched = [&] {
        const GameState& state = Get<GameState>();
        return state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() == me &&
               User.CurrentScreen() == "MakeMove" && state.NumCardsDrawnThisTurn == 0;
    };
    ASSERT_TRUE(PlayUntil(ada, drawer, myTurnUntouched)) << User.CurrentScreen();
    const int turn = Get<GameState>().Player(me).PlayerTurnCount;
    const size_t movesBefore = Get<GameState>().GameCommandsHistory().size();

    // Each second of game time: the seconds that the timer shows, and whether it says they are the reserve.
    struct Shown {
        int Seconds;
        bool IsReserve;
    };
    const std::string reserve = Localisation::Translate("In-Game/Text/ReserveTime");
    const auto shownNow = [&]() -> std::optional<Shown> {
        const std::vector<std::string> texts = VisibleTexts();
        for (const std::string& text : texts) {
            int minutes = 0, seconds = 0;
            if (std::sscanf(text.c_str(), "%dm %ds", &minutes, &seconds) == 2)
                return Shown{minutes * 60 + seconds, Contains(texts, reserve)};
        }
        return std::nullopt;
    };
    std::vector<Shown> shown;
    bool hasPassed = false;
    for (int second = 0; second < 200 && !hasPassed; ++second) {
        Step(60);
        bo.Step(60);
        if (const auto now = shownNow(); now && Get<GameState>().CurrentPlayer() == me)
            shown.push_back(*now);
        if (second == 60)
            Picture("live-turn-reserve");
        const GameState& state = Get<GameState>();
        hasPassed = state.CurrentPlayer() != me || state.Player(me).PlayerTurnCount > turn;
    }
    std::string seen;
    for (const Shown& each : shown)
        seen += fmt::format("{0}{1} ", each.Seconds, each.IsReserve ? "r" : "");
    ASSERT_TRUE(hasPassed) << "the turn was not passed; the timer showed " << seen;
    // Ada made no move herself, so whatever was made for her seat since was made for her.
    const GameState& state = Get<GameState>();
    const auto& moves = state.GameCommandsHistory();
    EXPECT_TRUE(
        std::any_of(moves.begin() + std::ptrdiff_t(movesBefore), moves.end(),
                    [&](const GameEventData& move) { return SeatOfCommand(*move.GameCommand, state) == me; }))
        << "the turn passed without a move made for Ada; the timer showed " << seen;
    // The turn's own time counts down, unnamed; then the reserve, named, from its own start.
    ASSERT_FALSE(shown.empty());
    EXPECT_FALSE(shown.front().IsReserve) << seen;
    int rises = 0;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_TRUE(shown[i].IsReserve || !shown[i - 1].IsReserve) << "the reserve went back at " << i;
        if (shown[i].Seconds > shown[i - 1].Seconds + 1) {
            ++rises;
            EXPECT_TRUE(shown[i].IsReserve) << "the timer started again unnamed: " << seen;
        }
    }
    EXPECT_LE(rises, 1) << seen;
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(OnlineTwoDesktopsTest, ALongDistanceGameResumesFromMyGamesOnBothAfterBothProgramsQuit) {
    RemoteDevice bo("desktop", Server.Url());
    ASSERT_NO_FATAL_FAILURE(LaunchAndSeatBo(bo, true));

    // Each keeps tickets and makes a move or two.
    ScriptedPlayer ada(*this, User, 9);
    DeckDrawer drawer(bo);
    ASSERT_TRUE(PlayUntil(ada, drawer, [&] { return drawer.Draws >= 2; }, 6000));
    ASSERT_TRUE(BothUntil(bo, [&] { return EventCount(bo) == MyGame().at("events").as_array().size(); }));
    const size_t before = EventCount(bo);

    // Both quit in the middle of the game, and come back to it through My Games.
    bo.Kill();
    Relaunch();
    bo.Restart();
    bo.Board("MainMenu");
    const std::string resume = m_GameId + "/ContinueGameButton";
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("MyGamesButton").has_value(); }));
    ASSERT_TRUE(Opens("MyGamesButton", "MyGamesMenu"));
    ASSERT_TRUE(bo.StepUntil([&] { return Contains(bo.Targets(), std::string("MyGamesButton")); }));
    bo.Press("MyGamesButton");
    ASSERT_TRUE(bo.Reaches("MyGamesMenu"));
    // The game waits under the tab of whoever's turn it is; the other waits for it.
    for (const char* tab : {"YourTurnTab", "WaitingTab"}) {
        if (!User.FindTarget(resume) && User.FindTarget(tab))
            User.Press(tab);
        if (!Contains(bo.Targets(), resume) && Contains(bo.Targets(), tab))
            bo.Press(tab);
        Step(5);
        bo.Step(5);
    }
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget(resume).has_value(); }, 300));
    ASSERT_TRUE(bo.StepUntil([&] { return Contains(bo.Targets(), resume); }, 300));
    User.Press(resume);
    bo.Press(resume);
    // Each holds the game as it was left, and the same one.
    ASSERT_TRUE(BothUntil(bo, [&] {
        return SceneNames().back() == "GameScene" && EventCount(bo) >= before &&
               EventCount(bo) == MyGame().at("events").as_array().size();
    }));
    EXPECT_EQ(bo.Ask({{"do", "game"}}).at("dump"), MyGame().at("dump"));
    const size_t resumed = EventCount(bo);

    // The next move, whoever makes it, reaches the other.
    ASSERT_TRUE(PlayUntil(ada, drawer, [&] { return EventCount(bo) > resumed; }, 6000));
    ASSERT_TRUE(BothUntil(bo, [&] { return EventCount(bo) == MyGame().at("events").as_array().size(); }));
    EXPECT_EQ(bo.Ask({{"do", "game"}}).at("dump"), MyGame().at("dump"));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Bo's program dies as his turn comes. Ada's program, whose clock runs ahead of the server's as this process
// steps it, starts his turn for him once his time is up by its clock; the server refuses that until its own
// clock gets there, and Ada's program tries again about once a second, not at every frame.
TEST_F(OnlineTwoDesktopsTest, AGonePlayersTurnIsStartedForHimAfterAFewTriesNotOneAFrame) {
    RemoteDevice bo("desktop", Server.Url());
    ASSERT_NO_FATAL_FAILURE(LaunchAndSeatBo(bo, false));
    ScriptedPlayer ada(*this, User, 4);
    DeckDrawer drawer(bo);
    const PlayerIdType adasSeat = Get<LocalPlayerManager>().PlayerId;
    // The game's own scene, whichever loads last beside it.
    ASSERT_TRUE(StepUntil([] { return SceneNames().back() == "GameScene"; }))
        << Strings::Join(SceneNames(), ", ");
    GameState& state = Get<GameState>();
    ASSERT_TRUE(PlayUntil(
        ada, drawer,
        [&] {
            return drawer.Draws >= 1 && state.GamePhase == GamePhaseType::Turn &&
                   state.CurrentPlayer() == adasSeat;
        },
        6000));
    bo.Kill();
    const auto refusals = [&] {
        return std::ranges::count_if(Logged.Errors, [](const std::string& line) {
            return line.find("Force move failed") != std::string::npos;
        });
    };
    const auto isStartedForBo = [&] { return EndsWithAForcedTurnStart(MyGame()); };
    for (int round = 0; round < 6000 && state.CurrentPlayer() == adasSeat; ++round)
        if (!ada.Act())
            Step(5);
    ASSERT_NE(state.CurrentPlayer(), adasSeat) << "at " << User.CurrentScreen();
    ASSERT_EQ(SceneNames().back(), "GameScene") << "the game was left, at " << User.CurrentScreen();
    // Ada's clock goes eight seconds ahead of the server's.
    state.ResyncServerTime(state.UtcNowWithServerOffset() + TimeSpan::FromSeconds(8));
    const TimeSpan began = Clock::SinceStartup();
    for (int round = 0; round < 20000 && !isStartedForBo(); ++round)
        if (!ada.Act())
            Step(5);
    ASSERT_TRUE(isStartedForBo()) << "at " << User.CurrentScreen();
    EXPECT_GT(refusals(), 0) << "the server took the start before its own clock had got there";
    EXPECT_LE(refusals(), 2 + (Clock::SinceStartup() - began).TotalSeconds())
        << "over " << (Clock::SinceStartup() - began).TotalSeconds() << " s";
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Bo's program is killed mid-game, at a live table and at one with no time limit, which is played as a
// long-distance game. It says nothing as it goes, but the server sees its socket close, and Ada is told at
// once that he is away and what she can do; she hands his turns to the computer, and the game goes on without
// him.
class OnlineTwoDesktopsAwayTest : public OnlineTwoDesktopsTest, public testing::WithParamInterface<bool> {};

TEST_P(OnlineTwoDesktopsAwayTest, WhenBosProgramDiesAdaIsToldAtOnceAndMayHandHisTurnsToTheComputer) {
    RemoteDevice bo("desktop", Server.Url());
    ASSERT_NO_FATAL_FAILURE(LaunchAndSeatBo(bo, GetParam()));
    ScriptedPlayer ada(*this, User, 4);
    DeckDrawer drawer(bo);
    const auto isAdasTurn = [&] {
        return Get<GameState>().GamePhase == GamePhaseType::Turn &&
               Get<GameState>().CurrentPlayer() == Get<LocalPlayerManager>().PlayerId &&
               Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove;
    };
    ASSERT_TRUE(PlayUntil(ada, drawer, [&] { return drawer.Draws >= 1 && isAdasTurn(); }, 6000));
    const LobbyData& lobby = *Get<GameState>().LobbyData;
    const PlayerIdType bosSeat = Get<LocalPlayerManager>().PlayerId == PlayerIdType::Player1
                                     ? PlayerIdType::Player2
                                     : PlayerIdType::Player1;
    const std::string name = lobby.GetPlayerData(bosSeat)->GetDisplayName();
    EXPECT_FALSE(User.FindTarget("AwayComputerButton"));

    bo.Kill();
    const std::string away = Localisation::Translate("In-Game/Text/Away/One", {{"PlayerName", name}});
    // Sooner than his missed heartbeats could tell.
    ASSERT_TRUE(StepUntil([&] { return Shows(away); }, 3)) << "no word of " << name;
    // In her own turn nobody is waited for: the notice names him on a line and leaves the board to her; it
    // offers what she can do once the turn is his.
    EXPECT_FALSE(User.FindTarget("AwayLeaveButton"));
    Pictures(GetParam() ? "away-notice-own-turn-long-distance" : "away-notice-own-turn");
    for (int round = 0; round < 6000 && Get<GameState>().CurrentPlayer() != bosSeat; ++round)
        if (!ada.Act())
            Step(5);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("AwayLeaveButton").has_value(); }, 2));
    // Before she gives the seat away, Ada is told that Bo will not get it back.
    const std::string body = Localisation::Translate("In-Game/Text/Away/Body");
    EXPECT_TRUE(Shows(body));
    EXPECT_NE(body.find("to the end of this game"), std::string::npos) << body;
    // The turn's clock, counting, shows that the wait goes on: the notice's wheel does so only without one.
    const auto isShown = [&](auto& view, const char* part) {
        return view.UI().GetObject(part).IsActiveInHierarchy();
    };
    const bool isClockShown =
        isShown(Get<TurnTimerView>(), "TurnTimer") || isShown(Get<TurnTimerView>(), "ReserveTimer");
    EXPECT_TRUE(isClockShown);
    EXPECT_NE(isShown(Get<AwayNoticeView>(), "Wheel"), isClockShown);
    Pictures(GetParam() ? "away-notice-long-distance" : "away-notice");

    const size_t before = MyGame().at("events").as_array().size();
    User.Press("AwayComputerButton");
    ASSERT_TRUE(StepUntil([&] { return !Shows(away); }, 10 * 60));
    // Ada plays her own turns, and the computer his, in a game without him.
    for (int round = 0; round < 6000 && MyGame().at("events").as_array().size() < before + 6; ++round)
        if (!ada.Act())
            Step(5);
    EXPECT_GE(MyGame().at("events").as_array().size(), before + 6)
        << "the game stood still at " << User.CurrentScreen();
    EXPECT_TRUE(Get<GameState>().LobbyData->GetPlayerData(bosSeat)->IsAI());

    // Bo starts his program again: the game is no longer his, and he is told so, once.
    bo.Restart();
    const std::string handedOver = Localisation::Translate("PopUps/Text/SeatHandedOver_Title");
    const auto bosMenuShows = [&](const std::string& text) { return Corvanta::Contains(bo.Texts(), text); };
    ASSERT_TRUE(bo.StepUntil([&] { return bosMenuShows(handedOver); }, 60 * 30))
        << "Bo is at " << bo.Screen() << " with no word of his seat";
    EXPECT_TRUE(bosMenuShows(Localisation::Translate("PopUps/Text/SeatHandedOver_Body")));
    if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
        bo.Ask({{"do", "screenshot"},
                {"path",
                 fmt::format("{0}/seat-handed-over{1}.png", folder, GetParam() ? "-long-distance" : "")}});
    bo.Press("ConfirmButton");
    ASSERT_TRUE(bo.Reaches("MainMenu"));
    bo.Step(60 * 12); // past the menus' next look at his games
    EXPECT_FALSE(bosMenuShows(handedOver));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

INSTANTIATE_TEST_SUITE_P(LiveAndLongDistance, OnlineTwoDesktopsAwayTest, testing::Bool(),
                         [](const auto& table) { return table.param ? "LongDistance" : "Live"; });

// Two households, each with a server of its own on one database. Bo's server dies mid-game while his program
// runs on; Ada, told that he is away, hands his seat to the computer. When his server comes back his program
// finds its way to the game by itself, and must tell him at once, over the board that he sees, that the
// computer has his seat, and ask no more for a game that he is no longer in.
class OnlineTwoHouseholdsTest : public OnlineTwoDesktopsTest {
protected:
    OnlineTwoHouseholdsTest() : OnlineTwoDesktopsTest({.Database = PostgresCluster::Shared().NewDatabase()}) {
        // Bo's server keeps the real time: the tests' own date lies months back, and it would sweep Ada's
        // tokens away as long unused.
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        Clock::SetUtcNow(DateTime::FromDate(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                                            utc.tm_min, utc.tm_sec));
    }

    std::unique_ptr<ServerProcess> StartBosServer(int port = 0) {
        return std::make_unique<ServerProcess>(Server.Folder.Path, port, RLIM_INFINITY,
                                               std::vector<std::string>{"--database", Server.Store().Url});
    }
};

TEST_F(OnlineTwoHouseholdsTest, WhenBosServerDiesAndTheComputerTakesHisSeatHisProgramSaysSoOnTheBoard) {
    std::unique_ptr<ServerProcess> bosServer = StartBosServer();
    const int port = PortOf(bosServer->Url());
    RemoteDevice bo("desktop", bosServer->Url());
    ASSERT_NO_FATAL_FAILURE(LaunchAndSeatBo(bo, false));
    ScriptedPlayer ada(*this, User, 4);
    DeckDrawer drawer(bo);
    ASSERT_TRUE(PlayUntil(ada, drawer, [&] { return drawer.Draws >= 1; }, 6000));
    const PlayerIdType bosSeat = Get<LocalPlayerManager>().PlayerId == PlayerIdType::Player1
                                     ? PlayerIdType::Player2
                                     : PlayerIdType::Player1;

    bosServer.reset(); // killed, as by kill -9
    const auto bothUntil = [&](const std::function<bool()>& condition, int rounds) {
        return BothUntil(
            bo,
            [&] {
                if (Get<GameState>().CurrentPlayer() != bosSeat)
                    ada.Act();
                return condition();
            },
            rounds);
    };
    ASSERT_TRUE(bothUntil([&] { return User.FindTarget("AwayComputerButton").has_value(); }, 3000))
        << "Ada was never offered Bo's seat for the computer, at " << User.CurrentScreen();
    const size_t before = MyGame().at("events").as_array().size();
    User.Press("AwayComputerButton");
    ASSERT_TRUE(bothUntil([&] { return MyGame().at("events").as_array().size() >= before + 4; }, 3000))
        << "the game stood still at " << User.CurrentScreen();
    ASSERT_TRUE(Get<GameState>().LobbyData->GetPlayerData(bosSeat)->IsAI());

    // His server comes back at its address, and his program, still at the table, finds it by itself.
    bosServer = StartBosServer(port);
    const std::string handedOver = Localisation::Translate("PopUps/Text/SeatHandedOver_Title");
    ASSERT_TRUE(bo.StepUntil([&] { return Corvanta::Contains(bo.Texts(), handedOver); }, 60 * 60))
        << "Bo is at " << bo.Screen() << " with no word of his seat, shown "
        << testing::PrintToString(bo.Texts()) << ": " << bo.LastLogLines(60);
    const std::string whatHeMayDo = Localisation::Translate("PopUps/Text/SeatHandedOver_AtTheTable");
    EXPECT_TRUE(Corvanta::Contains(bo.Texts(), whatHeMayDo));
    EXPECT_NE(bo.Screen(), "MainMenu") << "told only once back at the menus";
    // Nothing of the game is left to press: its menu would offer to resign a seat that is not his.
    std::vector<std::string> pressable = bo.Targets();
    std::erase(pressable, "Open"); // the developer's console
    EXPECT_EQ(pressable, std::vector<std::string>{"ConfirmButton"});
    if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES"))
        bo.Ask(
            {{"do", "screenshot"}, {"path", fmt::format("{0}/seat-handed-over-on-the-board.png", folder)}});

    // Told, it asks no more for the game's moves, and plays nothing for the seat: the turn that his board
    // showed when his server died runs out, and nothing comes of it. He stays where he was told, until he
    // chooses to go.
    bo.Ask({{"do", "log"}});
    const std::string cannotOpen = Localisation::Translate("PopUps/Text/InvalidGame_Title");
    int asked = 0, sent = 0;
    for (int second = 0; second < 4 * 60; second += 10) {
        bo.Step(60 * 10);
        const Json::Value logged = bo.Ask({{"do", "log"}});
        for (const Json::Value& line : logged.at("lines").as_array()) {
            const std::string_view text = line.at("text").as_string();
            asked += text.find("RequestsGameEvents") != text.npos;
            sent += text.starts_with("OUT");
        }
        const std::vector<std::string> texts = bo.Texts();
        ASSERT_TRUE(Corvanta::Contains(texts, whatHeMayDo) && !Corvanta::Contains(texts, cannotOpen))
            << "after " << second << " s Bo is at " << bo.Screen() << ", shown "
            << testing::PrintToString(texts) << ": " << bo.LastLogLines(40);
    }
    EXPECT_EQ(asked, 0) << bo.LastLogLines();
    EXPECT_EQ(sent, 0) << bo.LastLogLines();

    bo.Press("ConfirmButton");
    ASSERT_TRUE(bo.Reaches("MainMenu")) << bo.Screen() << ": " << testing::PrintToString(bo.Texts());
    bo.Step(60 * 12); // past the menus' next look at his games
    EXPECT_FALSE(Corvanta::Contains(bo.Texts(), handedOver)) << "told twice";
    // Leaving a game whose lobby no longer has him is no fault.
    std::vector<std::string> errors;
    const Json::Value afterwards = bo.Ask({{"do", "log"}});
    for (const Json::Value& line : afterwards.at("lines").as_array())
        if (line.at("level") == "error")
            errors.emplace_back(line.at("text").as_string());
    EXPECT_THAT(errors, testing::IsEmpty());
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A friends' table: Ann, Bo who comes in by the table's code, and a computer that Ann adds. At the end
// the rematch's table is laid with the same computer seated and both people joined in advance.
TEST_F(OnlineTwoDesktopsTest, AFriendsTableLaysItsRematchWithItsComputerSeatedAndBothJoinedInAdvance) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    RemoteDevice bo("desktop", Server.Url());
    bo.Board("MainMenu");
    ASSERT_NO_FATAL_FAILURE(
        bo.SignInThroughTheHub("bo@example.org", [&] { return MailedCode(Server, "bo@example.org"); }));
    ASSERT_TRUE(OpensOnline());
    User.Press("OnlineWithFriendsButton");
    ASSERT_TRUE(StepUntil(
        [&] { return User.CurrentScreen() == "GameLobbyUIMenu" && Get<GameLobbyUIMenu>().Lobby(); }));
    const std::string code = Get<GameLobbyUIMenu>().Lobby()->LobbyRoomCode;
    const std::string gameId = Get<GameLobbyUIMenu>().Lobby()->GameId;
    // The table shows from the first the map and the timer that it opens with.
    EXPECT_TRUE(StepUntil([&] { return Shows("Kettrim") && Shows("Steady turns"); }, 5));

    ASSERT_TRUE(bo.Opens("PlayButton", "PlayMenu"));
    ASSERT_TRUE(bo.Opens("OnlineButton", "MultiplayerCreateOrJoinMenu"));
    bo.Press("JoinGameInput");
    bo.Type(code);
    ASSERT_TRUE(bo.Opens("JoinGameButton", "GameLobbyUIMenu")) << bo.LastLogLines();
    bo.Press("ConfirmButton");
    const auto addBot = [&]() -> std::optional<Target> {
        for (const Target& target : FindTargets())
            if (target.Id.ends_with("AddBotButton"))
                return target;
        return std::nullopt;
    };
    ASSERT_TRUE(
        BothUntil(bo, [&] { return Get<GameLobbyUIMenu>().Lobby()->UserData.size() == 2 && addBot(); }));
    User.Press(addBot()->Id);
    ASSERT_TRUE(BothUntil(bo, [&] {
        const LobbyPtr lobby = Get<GameLobbyUIMenu>().Lobby();
        return lobby->UserData.size() == 3 && lobby->CanHostStartGame();
    })) << Json::Write(*Get<GameLobbyUIMenu>().Lobby());
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "SelectMapMenu"; }));
    EXPECT_EQ(Get<SelectMapMenu>().SelectedGameSpeed(), GameSpeed::Normal) << "the table's own timer";
    // Ann chooses no time limit for her friends.
    User.Press("ShowOptions");
    Step(10);
    User.Press("2/OptionSelectBtn");
    Step(10);
    EXPECT_EQ(Get<SelectMapMenu>().SelectedGameSpeed(), GameSpeed::Unlimited);
    User.Press("1/CellButton");
    Step(30);
    User.Press("ConfirmButton");
    ASSERT_TRUE(BothUntil(bo,
                          [&] {
                              return Contains(SceneNames(), std::string("GameScene")) &&
                                     bo.Screen() == "ChooseInitialCards";
                          }))
        << "at " << User.CurrentScreen() << ", Bo at " << bo.Screen() << ": " << bo.LastLogLines();
    const LobbyPtr finished = Get<ICurrentLobbyProvider>().CurrentLobbyData();
    ASSERT_TRUE(finished && finished->IsOnlineWithFriends());

    ScriptedPlayer ann(*this, User, 5);
    // Bo claims whenever his hand pays for a track: a table with no time limit has nobody to move for a
    // seat that holds every card and claims nothing, and ends the sooner.
    DeckDrawer drawer(
        bo, [&] { return DeckDrawer::LongestClaim(Get<GameState>(), Get<BoardView>(), true); }, true);
    ASSERT_TRUE(PlayUntil(ann, drawer,
                          [&] { return SceneNames().back() == "GameScene" && Get<GameState>().IsGameOver; }))
        << "at " << User.CurrentScreen() << ", Bo at " << bo.Screen();
    // In the background the rematch's table is laid: Ann's device opens it with the same computer seated, and
    // Bo's, still on its end screen, joins it in advance.
    auto& lobbies = Get<ILobbyManager>();
    const auto rematchId = [&]() -> std::string {
        const LobbyPtr game = lobbies.GetCachedLobbyData(gameId);
        const LobbyUserData* me = game ? game->GetPlayerData(std::string_view(MyId())) : nullptr;
        return me ? me->RematchGameId : "";
    };
    LobbyPtr rematch;
    ASSERT_TRUE(BothUntil(
        bo,
        [&] {
            if (rematchId().empty())
                return false;
            auto fetched = lobbies.GetOnlineLobbyDataAsync(rematchId());
            if (!StepUntil([&] { return fetched.IsDone(); }))
                return false;
            rematch = fetched.Result();
            return rematch && Count(rematch->UserData) == 3 &&
                   std::ranges::all_of(rematch->UserData, [](const auto& entry) {
                       return entry.second.IsAI() || entry.second.LobbyPendingOnly;
                   });
        },
        2000))
        << (rematch ? Json::Write(*rematch) : std::string("no rematch table")) << ": " << bo.LastLogLines();
    EXPECT_EQ(rematch->LobbyRoomData.RematchPreviousGameID, gameId);
    EXPECT_EQ(rematch->AiCount(), 1) << Json::Write(*rematch);
    const auto computerOf = [](const LobbyData& lobby) {
        return std::ranges::find_if(lobby.UserData, [](const auto& entry) { return entry.second.IsAI(); });
    };
    ASSERT_NE(computerOf(*finished), finished->UserData.end());
    const LobbyUserData& computer = computerOf(*finished)->second;
    for (const auto& [userId, member] : rematch->UserData)
        if (member.IsAI()) {
            EXPECT_TRUE(member.IsAIAndNotDisguised()) << userId;
            EXPECT_EQ(member.AIPlayerType, computer.AIPlayerType);
            EXPECT_EQ(member.CharacterId, computer.CharacterId);
        }

    // A friends' table with no time limit is played in one sitting and counted at once: its ranking shows
    // the stars that this game brought, not the word that long-distance games count when they end.
    EXPECT_EQ(finished->LobbyRoomData.TimerMode, GameSpeed::Unlimited);
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ContinueToRankingButton").has_value(); }, 600))
        << "at " << User.CurrentScreen();
    User.Press("ContinueToRankingButton");
    using Stage = LeaderboardRankingScreenView::RankingScreenStage;
    auto& ranking = Get<LeaderboardRankingScreenView>();
    ASSERT_TRUE(StepUntil([&] { return ranking.CurrentStage() == Stage::ViewProgress; }, 30));
    Step(120);
    EXPECT_FALSE(Shows(Localisation::Translate("Leaderboards/Text/Ranking/AsyncHint")));
    EXPECT_TRUE(Shows(fmt::format("+{0}", ranking.Change().ScoreChange)) ||
                Shows(fmt::format("{0}", ranking.Change().ScoreChange)))
        << "the stars of the game";
    Picture("friends-table-ranking");

    // Both leave through their rankings. The game is over for both: neither's games keep it as a turn to
    // take, with a Continue that would play its ending again.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (User.FindTarget("MainMenuButton"))
                return true;
            if (User.FindTarget("ContinueButton"))
                User.Press("ContinueButton");
            return false;
        },
        60));
    User.Press("MainMenuButton");
    ASSERT_TRUE(Reaches("MainMenu")) << User.CurrentScreen();
    ASSERT_TRUE(bo.StepUntil([&] { return Corvanta::Contains(bo.Targets(), "ContinueToRankingButton"); }));
    bo.Press("ContinueToRankingButton");
    ASSERT_TRUE(bo.StepUntil([&] {
        const std::vector<std::string> targets = bo.Targets();
        if (bo.Screen() == "MainMenu")
            return true;
        for (const char* button : {"MainMenuButton", "ContinueButton"})
            if (Corvanta::Contains(targets, button)) {
                // The ranking moves on by itself as its answers come in, and may take the button away
                // between the look and the press: the next round looks again.
                try {
                    bo.Press(button);
                } catch (const RemoteDevice::Lost&) {
                    throw;
                } catch (const std::runtime_error&) {
                }
                break;
            }
        return false;
    })) << bo.Screen()
        << ": " << testing::PrintToString(bo.Targets());
    // The menus look at the games again; a game kept would show in My games, the button's count its turn.
    Step(60 * 12);
    bo.Step(60 * 12);
    auto closed = lobbies.GetOnlineLobbyDataAsync(gameId);
    ASSERT_TRUE(StepUntil([&] { return closed.IsDone(); }));
    ASSERT_TRUE(closed.IsSucceeded() && closed.Result());
    EXPECT_EQ(closed.Result()->LobbyState, LobbyState::GameFinished) << Json::Write(*closed.Result());
    const auto isTheGame = [&](const std::string& id) { return id.starts_with(gameId + "/"); };
    if (User.FindTarget("MyGamesButton")) {
        User.Press("MyGamesButton");
        ASSERT_TRUE(Reaches("MyGamesMenu"));
        Step(60 * 3);
        EXPECT_FALSE(std::ranges::any_of(FindTargets(), [&](const Target& t) { return isTheGame(t.Id); }))
            << "Ann's games keep the finished game";
    }
    if (Corvanta::Contains(bo.Targets(), "MyGamesButton")) {
        ASSERT_TRUE(bo.Opens("MyGamesButton", "MyGamesMenu"));
        bo.Step(60 * 3);
        EXPECT_FALSE(std::ranges::any_of(bo.Targets(), isTheGame)) << "Bo's games keep the finished game";
    }
    Picture("friends-table-finished-my-games");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Ann wins a ranked public game against Bo; on the ranking screens both may ask for the rematch, and the
// one who asks first opens the lobby that the other then joins, with the old game's settings.
/// Bo's program keeps the real time while this process holds its clock at a day in June, and a program
/// that is past the season's end shows the break. One season that holds both days keeps both ranked.
class OnlineTwoDesktopsRankedTest : public OnlineTwoDesktopsTest {
protected:
    OnlineTwoDesktopsRankedTest() : OnlineTwoDesktopsTest(OneLongSeason()) {}

    static Server::ServerSettings OneLongSeason() {
        Server::ServerSettings settings;
        settings.Leaderboards.SeasonStart = DateTime::FromDate(2026, 1, 1);
        settings.Leaderboards.SeasonDays = 365 * 20;
        return settings;
    }
};

TEST_F(OnlineTwoDesktopsRankedTest, TheRankedGameEndsOnBothRankingScreensAndTheRematchSeatsBothInANewLobby) {
    LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
    RemoteDevice bo("desktop", Server.Url());
    ASSERT_NO_FATAL_FAILURE(SeatBoInAGameOfTwo(bo, false));
    const LobbyPtr finished = Get<ICurrentLobbyProvider>().CurrentLobbyData();
    ASSERT_TRUE(finished);

    // Bo only draws and keeps his tickets, so Ann's tracks win.
    ScriptedPlayer ann(*this, User, 3);
    DeckDrawer drawer(bo);
    // Ann's program stalls as her last turn comes round, so Bo's device starts the turn for her. Once she is
    // back, the lobby records that she is online again can reach Bo while his end of the game is ranked.
    ASSERT_TRUE(PlayUntil(ann, drawer,
                          [&] {
                              const GameState& state = Get<GameState>();
                              return state.FinalTurnPlayer == Get<LocalPlayerManager>().PlayerId &&
                                     state.CurrentPlayer() != state.FinalTurnPlayer;
                          }))
        << "at " << User.CurrentScreen() << ", Bo at " << bo.Screen();
    // The server's clock runs on while Ann's program stands still: it takes Bo's forced start of her turn
    // once her time to start it has run out by that clock.
    for (int round = 0; round < 3000 && !EndsWithAForcedTurnStart(bo); ++round)
        if (!drawer.Act()) {
            bo.Step(30);
            Clock::Advance(TimeSpan::FromMilliseconds(500));
        }
    ASSERT_TRUE(EndsWithAForcedTurnStart(bo)) << bo.LastLogLines(40);
    ASSERT_TRUE(PlayUntil(ann, drawer,
                          [&] { return SceneNames().back() == "GameScene" && Get<GameState>().IsGameOver; }))
        << "at " << User.CurrentScreen() << ", Bo at " << bo.Screen();
    const auto hasRanking = [&] {
        return User.FindTarget("ContinueToRankingButton").has_value() &&
               Contains(bo.Targets(), std::string("ContinueToRankingButton"));
    };
    ASSERT_TRUE(BothUntil(bo, hasRanking))
        << "at " << User.CurrentScreen() << ", Bo at " << bo.Screen() << ": " << bo.LastLogLines(80);
    // The ranks beside the names come after the scores.
    for (int round = 0; round < 40; ++round) {
        Step(5);
        bo.Step(5);
    }
    Picture("rematch-victory-ann");
    BosPicture(bo, "rematch-victory-bo");

    // Ann climbs from no stars to a third of the first rank; Bo, last in his first game, keeps none.
    using Stage = LeaderboardRankingScreenView::RankingScreenStage;
    auto& ranking = Get<LeaderboardRankingScreenView>();
    User.Press("ContinueToRankingButton");
    bo.Press("ContinueToRankingButton");
    ASSERT_TRUE(BothUntil(
        bo,
        [&] {
            return ranking.CurrentStage() == Stage::ViewProgress && Contains(bo.Texts(), std::string("+0"));
        },
        600))
        << "at stage " << int(ranking.CurrentStage()) << ", Bo at " << bo.Screen() << " showing "
        << Json::Write(bo.Ask({{"do", "look"}}).at("texts")) << ": " << bo.LastLogLines(60);
    EXPECT_EQ(ranking.Change().StartingScore, 0);
    EXPECT_EQ(ranking.Change().ScoreChange, 10);
    EXPECT_TRUE(Shows("+10"));
    Step(240);
    Picture("rematch-progress-ann");

    // On to the neighbourhood, where both are offered the rematch.
    for (int press = 0; press < 3 && ranking.CurrentStage() != Stage::Leaderboard; ++press) {
        User.Press("ContinueButton");
        Step(10);
    }
    ASSERT_EQ(ranking.CurrentStage(), Stage::Leaderboard);
    // Bo's stages open in their own time.
    for (int round = 0; round < 300; ++round) {
        const std::vector<std::string> targets = bo.Targets();
        if (Contains(targets, std::string("MainMenuButton")) ||
            Contains(targets, std::string("RematchButton")))
            break;
        if (Contains(targets, std::string("ContinueButton"))) {
            bo.Press("ContinueButton");
            bo.Step(30);
        }
        bo.Step(10);
        Step(5);
    }
    BosPicture(bo, "rematch-leaderboard-stage-bo");
    ASSERT_TRUE(BothUntil(bo,
                          [&] {
                              return User.FindTarget("RematchButton").has_value() &&
                                     Contains(bo.Targets(), std::string("RematchButton"));
                          }))
        << "Bo at " << bo.Screen() << " with " << Json::Write(bo.Ask({{"do", "look"}}).at("targets")) << ": "
        << bo.LastLogLines(80);
    Picture("rematch-leaderboard-ann");

    // Ann asks first, and waits in the new lobby; Bo sees that she does.
    User.Press("RematchButton");
    ASSERT_TRUE(BothUntil(
        bo,
        [&] {
            return User.CurrentScreen() == "GameLobbyUIMenu" &&
                   Contains(bo.Texts(), std::string("Ready for a rematch:"));
        },
        600))
        << "at " << User.CurrentScreen() << ", Bo: " << bo.LastLogLines();
    BosPicture(bo, "rematch-leaderboard-bo");

    bo.Press("RematchButton");
    // The lobby screen keeps the lobby manager's copy of the game that it shows.
    const auto shownLobby = [&] {
        return Get<ILobbyManager>().GetCachedLobbyData(Get<ICurrentLobbyProvider>().CurrentGameId().value());
    };
    const bool areBothIn = BothUntil(
        bo,
        [&] {
            const LobbyPtr lobby = shownLobby();
            return bo.Screen() == "GameLobbyUIMenu" && lobby && lobby->UserData.size() == 2 &&
                   std::ranges::none_of(lobby->UserData,
                                        [](const auto& entry) { return entry.second.LobbyPendingOnly; });
        },
        600);
    Picture("rematch-lobby-ann");
    BosPicture(bo, "rematch-lobby-bo");
    const LobbyPtr rematch = shownLobby();
    ASSERT_TRUE(areBothIn) << "Bo at " << bo.Screen() << ", Ann's lobby "
                           << (rematch ? Json::Write(*rematch) : std::string("none")) << ": "
                           << bo.LastLogLines();
    EXPECT_NE(rematch->GameId, finished->GameId);
    const GameSetupInformation &before = finished->LobbyRoomData, &after = rematch->LobbyRoomData;
    EXPECT_EQ(after.MapName, before.MapName);
    EXPECT_EQ(after.GameMode, before.GameMode);
    EXPECT_EQ(after.NumberOfPlayers, before.NumberOfPlayers);
    EXPECT_EQ(after.TimerMode, before.TimerMode);
    EXPECT_EQ(after.RematchPreviousGameID, finished->GameId);

    // Leaving the lobby goes back to where the rematch came from, My Games, and on from there.
    ASSERT_TRUE(Opens("QuitButton", "MessagePopup"));
    User.Press("ConfirmButton");
    ASSERT_TRUE(StepUntil(
        [&] { return User.CurrentScreen() == "MainMenu" || User.CurrentScreen() == "MyGamesMenu"; }, 60))
        << "at " << User.CurrentScreen();
    if (User.CurrentScreen() == "MyGamesMenu")
        ASSERT_TRUE(Opens("BackButton", "MainMenu"));
    // Back in the menus, Ann heads the online board with her ten stars, and her statistics hold the one
    // online game.
    ASSERT_TRUE(Opens("LeaderboardButton", "LeaderboardScreen"));
    Step(30);
    // Bo kept the name that his sign-in offered him.
    const auto boSeat =
        std::ranges::find_if(finished->UserData, [&](const auto& entry) { return entry.first != MyId(); });
    ASSERT_NE(boSeat, finished->UserData.end());
    const std::string boName = boSeat->second.DisplayName;
    User.Press("OnlineModeTabButton");
    ASSERT_TRUE(StepUntil([&] { return Shows("ann") && Shows(boName); }, 60)) << boName;
    EXPECT_EQ(Get<LeaderboardViewState>().CurrentCategory(),
              LeaderboardManager::LeaderboardCategory::Multiplayer);
    EXPECT_TRUE(Shows("10"));
    EXPECT_TRUE(Shows(Localisation::Translate("Leaderboards/Text/Congratulation")));
    const std::vector<std::string> texts = VisibleTexts();
    EXPECT_LT(std::ranges::find(texts, "ann") - texts.begin(),
              std::ranges::find(texts, boName) - texts.begin())
        << "Ann is above Bo";
    Picture("rematch-board-online-ann");
    User.Press("StatisticsTabButton");
    Step(60);
    Picture("rematch-board-statistics-ann");
    const auto stats = Get<LeaderboardStatsManager>().GetCurrentLeaderboardStats();
    ASSERT_TRUE(StepUntil([&] { return stats.IsDone(); }));
    EXPECT_EQ(stats.Result().TotalGamesPlayedMP, 1);
    EXPECT_EQ(stats.Result().TotalGamesPlayedSP, 0);
    EXPECT_TRUE(Shows("1")) << "one online game";
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
