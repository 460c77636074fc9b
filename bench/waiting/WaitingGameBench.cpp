// What the screens of a game that waits for a person cost: the drawings a second and the share of a core that
// the whole process takes (the software rasteriser's threads included), in a live online game of two on the
// real services, beside the main menu waiting. Needs a display; the figures are meant for one without a
// graphics card, where Qt draws through OpenGL on the software rasteriser and every drawing is paid for in
// full, or with Qt's own software renderer, which paints only what changed:
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/waiting_bench
//     QT_QUICK_BACKEND=software xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/waiting_bench
//
// Bo joined from a device of his own, which then went quiet: the table waits for his tickets and his turn,
// and at last hears that his connection is lost and says that he is away. The same on a long-distance board,
// a day a turn. Then the lobby, where a guest who is not ready yet, and the host beside him, may wait for
// long.

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/Engine.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/timers/TurnTimerManager.h"
#include "support/game/OnlineAppTest.h"
#include "support/game/ScriptedPlayer.h"

#include <sys/resource.h>

#include <chrono>

namespace Corvanta {
namespace {

using Seconds = std::chrono::duration<double>;
using Clocked = std::chrono::steady_clock;

constexpr Seconds kSettling{3}, kMeasured{12};

Seconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return Seconds(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

class WaitingScreens : public OnlineAppTest {
protected:
    WaitingScreens() { IsHeadless = false; }

    /// One screen: how it is reached (between two frames, stepping as much as it needs), when it has settled
    /// (at least `Settling` after that, in real time), and for how long it lasts by itself, at most
    /// `Measured`.
    struct Wait {
        std::string Name;
        std::function<void()> Reach = [] {};
        std::function<bool()> IsSettled = [] { return true; };
        std::function<bool()> Lasts = [] { return true; };
        Seconds Settling = kSettling, Measured = kMeasured;
    };

    /// A game of two people with the slowest of the online timers, so that every wait lasts to be measured;
    /// or, public with a turn of a day or more, a long-distance one.
    void StartTimedGame(WirePlayer& bo, GameSpeed speed = GameSpeed::Relaxed,
                        LobbyVisibility visibility = LobbyVisibility::InviteOnly) {
        const auto done = [&](const auto& task) {
            EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
            return task.Result();
        };
        auto& lobbies = Get<ILobbyManager>();
        const GameSetupInformation setup{.MapName = "Kettrim",
                                         .GameMode = GameModeType::Multiplayer,
                                         .NumberOfPlayers = 2,
                                         .TimerMode = speed};
        const std::string gameId =
            done(lobbies.CreateGameAsync(setup, visibility, Get<DataProvider>().m_CosmeticData.GetDefault(),
                                         "", false))
                ->GameId;
        CustomisationData looks = Get<DataProvider>().m_CosmeticData.GetDefault();
        looks.ColourId = "colour_2";
        const LobbyUserData seat = LobbyUserData::CreatePlayer(bo.Id, "Bo", looks, "", "", {}, true);
        ASSERT_EQ(bo.Join(gameId, {{"UserData", Json::ToValue(seat, Plexor::Client::kRequestJson)}}).Status,
                  200);
        done(lobbies.RefreshLobbyAsync(gameId));
        EnterGame(done(lobbies.MarkGameAsStartedAsync(gameId)));
    }

    GameViewStateType View() { return Get<GameViewManager>().CurrentViewState(); }
    PlayerIdType MySeat() { return Get<LocalPlayerManager>().PlayerId; }
    bool IsMine() {
        const GameState& state = Get<GameState>();
        return Get<LocalPlayerManager>().IsLocalPlayer(state.CurrentPlayer());
    }

    /// Runs the waits one after another in real time, as a person sees them, and prints each one's figures.
    void Measure(std::vector<Wait> waits) {
        // The tests' clock holds until stepped; here time runs as it does for a person.
        Clock::SetHeld(false);
        size_t current = 0;
        bool isReached = false;
        Clocked::time_point reachedAt, measuredFrom;
        bool isMeasuring = false;
        int64_t drawnBefore = 0;
        Seconds processorBefore{};
        const auto report = [&](Clocked::time_point now) {
            const double seconds = Seconds(now - measuredFrom).count();
            fmt::print("{0:<34} {1:>5.1f} s  {2:>6.1f} drawings a second  {3:>5.2f} of a core\n",
                       waits[current].Name, seconds, double(Screen::DrawCount() - drawnBefore) / seconds,
                       (ProcessorTime() - processorBefore).count() / seconds);
            std::fflush(stdout);
        };
        App->GetEngine().OnBetweenFrames.Add(nullptr, [&] {
            if (current == waits.size())
                return;
            Wait& wait = waits[current];
            if (!isReached) {
                wait.Reach();
                isReached = true;
                isMeasuring = false;
                reachedAt = Clocked::now();
                return;
            }
            const auto now = Clocked::now();
            if (!isMeasuring && now - reachedAt >= wait.Settling && wait.IsSettled()) {
                isMeasuring = true;
                measuredFrom = now;
                drawnBefore = Screen::DrawCount();
                processorBefore = ProcessorTime();
            }
            if (!isMeasuring)
                return;

            if (now - measuredFrom < wait.Measured && wait.Lasts())
                return;
            report(now);
            isReached = false;
            if (++current == waits.size())
                Application::Quit();
        });
        App->GetEngine().Run();
        App->GetEngine().OnBetweenFrames.Clear();
    }
};

TEST_F(WaitingScreens, DrawOnlyWhatChanges) {
    LaunchSignedIn();
    WirePlayer bo = Stranger("bo@example.org", "Bo");
    std::optional<ScriptedPlayer> me;
    const auto playUntil = [&](const std::function<bool()>& reached) {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (reached())
                    return true;
                me->Act();
                return false;
            },
            600));
    };
    fmt::print("at {0}x{1}\n", Screen::Width(), Screen::Height());
    Measure({
        {.Name = "the main menu"},
        // Not a wait: the cards are dealt in front of the player, a drawing each frame while they fly.
        {.Name = "the opening deal (a show)",
         .Reach =
             [&] {
                 StartTimedGame(bo);
                 ASSERT_TRUE(StepUntil([&] { return View() == GameViewStateType::Intro; }));
             },
         .Settling = Seconds(0),
         .Measured = Seconds(4)},
        // Dealt, the table waits for Bo's device to say that it is ready, until his time for it is out.
        {.Name = "the intro, waiting for Bo",
         .Lasts = [&] { return View() == GameViewStateType::Intro; },
         .Settling = Seconds(0.5)},
        {.Name = "the ticket choice, timed",
         .Reach =
             [&] { ASSERT_TRUE(StepUntil([&] { return View() == GameViewStateType::ChooseInitialCards; })); },
         .Lasts = [&] { return View() == GameViewStateType::ChooseInitialCards; }},
        // The last third of the 180 s for the tickets, where the clock pulses.
        {.Name = "the ticket choice, running out",
         .IsSettled = [&] { return Get<TurnTimerManager>().NormalTimeLeft() < TimeSpan::FromSeconds(55); },
         .Lasts =
             [&] {
                 return View() == GameViewStateType::ChooseInitialCards &&
                        Get<TurnTimerManager>().NormalTimeLeft() > TimeSpan::FromSeconds(1);
             }},
        {.Name = "another's ticket choice",
         .Reach =
             [&] {
                 me.emplace(*this, User, 7);
                 playUntil([&] { return Get<GameState>().IsInitialTicketsChosen.GetData(MySeat()); });
             },
         .Lasts = [&] { return !Get<GameState>().IsEveryoneChosenInitialTickets(); }},
        {.Name = "another's turn",
         .Reach =
             [&] {
                 // Bo's time for his tickets runs out, and this device chooses for him.
                 playUntil([&] {
                     return Get<GameState>().GamePhase == GamePhaseType::Turn && !IsMine() &&
                            View() == GameViewStateType::OpponentMakeMove;
                 });
             },
         .Lasts = [&] { return !IsMine(); },
         .Settling = Seconds(0.5)},
        {.Name = "another's turn, with the away notice",
         .Reach =
             [&] {
                 playUntil([&] { return Get<GameState>().GamePhase == GamePhaseType::Turn && !IsMine(); });
                 Get<GameManager>().OnPresenceChanged(bo.Id, false);
             },
         .Lasts = [&] { return !IsMine(); },
         .Settling = Seconds(0.5)},
    });
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// A long-distance board, a day a turn: the table waits for Bo's turn, which may last the day, and at last
// hears that his connection is lost. The day's waits are passed on a held clock, ten minutes at a step.
TEST_F(WaitingScreens, TheLongDistanceBoardDrawsOnlyWhatChanges) {
    LaunchSignedIn();
    WirePlayer bo = Stranger("bo@example.org", "Bo");
    std::optional<ScriptedPlayer> me;
    const auto playUntil = [&](const std::function<bool()>& reached) {
        Clock::SetHeld(true);
        ASSERT_TRUE(StepUntil(
            [&] {
                if (reached())
                    return true;
                if (!me->Act())
                    Clock::Advance(TimeSpan::FromSeconds(600));
                return false;
            },
            1200));
        Clock::SetHeld(false);
    };
    const auto isOthersTurn = [&] {
        return Get<GameState>().GamePhase == GamePhaseType::Turn && !IsMine() &&
               View() == GameViewStateType::OpponentMakeMove;
    };
    fmt::print("at {0}x{1}\n", Screen::Width(), Screen::Height());
    Measure({
        // The turn passes to Bo with a show of its own, some 0.4 s.
        {.Name = "a long-distance board, another's turn",
         .Reach =
             [&] {
                 Clock::SetHeld(true);
                 StartTimedGame(bo, GameSpeed::OneDay, LobbyVisibility::OpenToPublic);
                 ASSERT_TRUE(Get<GameState>().LobbyData->IsLongDistance());
                 me.emplace(*this, User, 7);
                 playUntil(isOthersTurn);
             },
         .Lasts = [&] { return !IsMine(); },
         .Settling = Seconds(2)},
        {.Name = "a long-distance board, away notice",
         .Reach = [&] { Get<GameManager>().OnPresenceChanged(bo.Id, false); },
         .Lasts = [&] { return !IsMine(); },
         .Settling = Seconds(0.5)},
    });
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// The lobby, where a guest may sit for long before he says he is ready, and its host waits for him.
TEST_F(WaitingScreens, TheLobbyDrawsOnlyWhatChanges) {
    LaunchSignedIn();
    WirePlayer bo = Stranger("bo@example.org", "Bo");
    // Another map than the first, whose table the host opens later: a table like his own would be offered.
    const GameSetupInformation setup{.MapName = "Brennor",
                                     .GameMode = GameModeType::Multiplayer,
                                     .NumberOfPlayers = 2,
                                     .TimerMode = GameSpeed::Normal,
                                     .MultiplayerVersion = GameSetupInformation::CurrentMultiplayerVersion};
    const auto isSeated = [&] {
        const LobbyPtr lobby = Get<GameLobbyUIMenu>().Lobby();
        return User.CurrentScreen() == "GameLobbyUIMenu" && lobby && lobby->IsPlayer(MyId());
    };
    fmt::print("at {0}x{1}\n", Screen::Width(), Screen::Height());
    Measure({
        {.Name = "a lobby's guest, not ready",
         .Reach =
             [&] {
                 const std::string game = OpenPublicLobby(bo, setup);
                 ASSERT_TRUE(OpensOnline() && Opens("JoinGameButton", "GameBrowser"));
                 const std::string join = game + "/ContinueGameButton";
                 ASSERT_TRUE(StepUntil([&] { return User.FindTarget(join).has_value(); }));
                 User.Press(join);
                 ASSERT_TRUE(StepUntil(isSeated));
             },
         // The ring round Ready pulses three times as the guest arrives, 4.2 s.
         .Settling = Seconds(5)},
        {.Name = "a lobby's host, the guest not ready",
         .Reach =
             [&] {
                 User.Press("BackButton");
                 ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "MessagePopup"; }));
                 User.Press("ConfirmButton");
                 for (int back = 0; back < 4 && User.CurrentScreen() != "MainMenu"; ++back) {
                     ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() != "MessagePopup"; }));
                     User.Key("Escape");
                     Step(30);
                 }
                 ASSERT_EQ(User.CurrentScreen(), "MainMenu");
                 ASSERT_TRUE(OpensALobbyForTwo()) << testing::PrintToString(VisibleTexts());
                 const std::string game = Get<ICurrentLobbyProvider>().CurrentGameId().value();
                 ASSERT_EQ(bo.Join(game, {{"UserData", Member(bo, false)}}).Status, 200);
                 ASSERT_TRUE(StepUntil([&] { return Get<GameLobbyUIMenu>().Lobby()->UserIds.size() == 2; }));
             }},
    });
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
