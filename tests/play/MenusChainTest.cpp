#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "hud/overlays/PassAndPlayView.h"
#include "rules/state/GameState.h"
#include "session/GameViewManager.h"
#include "support/game/ScriptedPlayer.h"
#include "support/server/TestServer.h"

#include <random>
#include <set>

namespace Corvanta {
namespace {

using enum GamepadButton;

/// A stranger's first day and the next: from an empty data folder through the age gate and the terms to a
/// game, a few moves, away from it, and after a restart back to it through My Games. Only real input: the
/// pointer and keyboard, or a gamepad alone.
class MenusChain : public AppTest {
protected:
    /// The age check needs its service, or the next run asks again.
    void Start() { Launch(m_Edition, m_Server.Url()); }

    bool IsPad() const { return m_Edition.IsVlwUseController; }

    [[nodiscard]] bool ReachesGame() {
        return StepUntil(
            [&] {
                return SceneNames().back() == "GameScene" && Get<GameState>().LobbyData &&
                       Get<GameViewManager>().CurrentViewState() != GameViewStateType::Uninitialised;
            },
            60);
    }

    int64_t Events() { return Count(Get<GameState>().GameCommandsHistory()); }

    /// Presses the control, or with a gamepad walks the selection to it and presses South.
    void Use(const std::string& id) {
        ASSERT_TRUE(StepUntil([&] { return User.FindTarget(id).has_value(); })) << id;
        if (!IsPad()) {
            User.Press(id);
            return;
        }
        ASSERT_TRUE(WalkTo(id)) << id << " not reached from " << User.Focus();
        User.Pad(South);
    }

    /// A walk at random, as someone finds a control who does not know the layout; the screens are small.
    bool WalkTo(const std::string& id) {
        const GamepadButton directions[] = {DpadDown, DpadRight, DpadUp, DpadLeft};
        for (int press = 0; press < 300 && User.Focus() != id; ++press) {
            User.Pad(directions[m_Chance() % 4]);
            Step(2);
        }
        return User.Focus() == id;
    }

    void PassTheFirstRunByPad() {
        ASSERT_TRUE(Reaches("AgeGate"));
        Step(2);
        ASSERT_EQ(User.Focus(), "DayScroller");
        const auto pick = [&](int option) {
            User.Pad(South);
            for (int step = 0; step < option; ++step)
                User.Pad(DpadDown);
            User.Pad(South);
        };
        pick(14);
        User.Pad(DpadRight);
        pick(3);
        User.Pad(DpadRight);
        ASSERT_EQ(User.Focus(), "YearInputField");
        // The first step down gives this year; each one after it the year before.
        while (User.FindTarget("YearInputField")->Text != "1990") {
            User.Pad(DpadDown);
            Step();
            ASSERT_GE(std::stoi(User.FindTarget("YearInputField")->Text), 1990);
        }
        Use("ConfirmButton");
        ASSERT_TRUE(Reaches("AcceptTerms"));
        Use("PrivacyToggle");
        Use("TermsToggle");
        Use("ConfirmButton");
        ASSERT_TRUE(Reaches("MainMenu")) << User.CurrentScreen();
    }

    /// Until this device's seats have made that many moves: draws, tickets and claims.
    void PlayMoves(int moves) {
        if (IsPad())
            return PlayMovesByPad(moves);
        ScriptedPlayer player(*this, User, 11);
        const auto made = [&] {
            const auto& done = player.Done();
            return done.DeckDraws + done.PileDraws + done.TicketDraws + done.TapClaims + done.DragClaims;
        };
        ASSERT_TRUE(StepUntil(
            [&] {
                if (!player.Act())
                    Step(5);
                return made() >= moves;
            },
            240))
            << made() << " moves on " << User.CurrentScreen();
    }

    /// Keeps the opening's first tickets and then draws from the deck.
    void PlayMovesByPad(int moves) {
        std::set<std::string> kept;
        int made = 0;
        for (int look = 0; look < 2000 && made < moves; ++look) {
            Step(10);
            // The hand-over chooses its own button; the next person presses it.
            if (Get<PassAndPlayView>().IsShown()) {
                User.Pad(South);
                continue;
            }
            const std::string screen = User.CurrentScreen();
            std::string want;
            if (screen == "ChooseInitialCards" || screen == "ChooseDestinationTickets") {
                const auto confirm = User.FindTarget("ConfirmButton");
                if (confirm && confirm->IsEnabled)
                    want = "ConfirmButton";
                for (const Target& target : FindTargets())
                    if (want.empty() && target.Id.ends_with("DestinationCardToggle") &&
                        !kept.contains(target.Id))
                        want = target.Id;
            } else if (screen == "MakeMove" && User.FindTarget("DrawButton")) {
                want = "DrawButton";
            }
            if (want.empty() || !WalkTo(want))
                continue;
            kept.insert(want);
            made += want == "DrawButton";
            User.Pad(South);
        }
        ASSERT_EQ(made, moves) << User.CurrentScreen();
    }

    /// The pause menu's quit, as a player leaves a game to come back to it.
    void Leave() {
        if (IsPad())
            User.Pad(GamepadButton::Start);
        else
            User.Key("Escape");
        Use("QuitButton");
        if (StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }, 2))
            Use("ConfirmButton");
        ASSERT_TRUE(ReachesMenus());
    }

    void ResumeFromMyGames(const std::string& gameId) {
        ASSERT_TRUE(Reaches("MainMenu")) << User.CurrentScreen();
        Step(2);
        Use("MyGamesButton");
        ASSERT_TRUE(Reaches("MyGamesMenu"));
        if (IsPad()) {
            for (int tab = 0; tab < 4 && !User.FindTarget(gameId + "/ContinueGameButton"); ++tab) {
                User.Pad(RightShoulder);
                Step(10);
            }
        } else {
            Use("SinglePlayerTab");
        }
        Use(gameId + "/ContinueGameButton");
        ASSERT_TRUE(ReachesGame());
        EXPECT_EQ(Get<GameState>().LobbyData->GameId, gameId);
    }

    void ToPassAndPlayMaps() {
        Use("LocalButton");
        ASSERT_TRUE(Reaches("LocalGameModesMenu"));
        Use("PassAndPlayButton");
    }

    /// The whole chain; the way from the play menu to the map choice differs by mode.
    void PlayTwoDays(GameModeType mode, const std::function<void()>& toTheMaps) {
        Start();
        if (IsPad())
            PassTheFirstRunByPad();
        else
            PassTheFirstRun();
        Step(2);
        Use("PlayButton");
        ASSERT_TRUE(Reaches("PlayMenu"));
        toTheMaps();
        ASSERT_TRUE(Reaches("SelectMapMenu"));
        Step(30);
        // The map in the middle of the carousel is chosen already; South or the button plays it.
        if (IsPad())
            User.Pad(South);
        else
            Use("ConfirmButton");
        ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
        // A gamepad starts the game by the lobby's own action, shown in the icon bar.
        if (IsPad()) {
            Step(30);
            User.Pad(GamepadButton::Start);
        } else {
            Use("ConfirmButton");
        }
        ASSERT_TRUE(ReachesGame());
        const std::string gameId = Get<GameState>().LobbyData->GameId;
        EXPECT_EQ(Get<GameState>().LobbyData->LobbyRoomData.GameMode, mode);
        PlayMoves(3);
        // The game stands still once its views are idle, or once a turn waits to be handed over.
        ASSERT_TRUE(
            StepUntil([&] { return !Get<GameViewManager>().IsBusy() || Get<PassAndPlayView>().IsShown(); }));
        const int64_t played = Events();
        Leave();

        Start();
        ResumeFromMyGames(gameId);
        // The computer's seats may go on as soon as it is back; nothing that was played is lost.
        EXPECT_GE(Events(), played);
        PlayMoves(2);
        EXPECT_GT(Events(), played);
    }

    Edition m_Edition = Edition::Desktop();
    std::minstd_rand m_Chance{5};
    TestServer m_Server;
};

TEST_F(MenusChain, ASinglePlayerGameIsSetUpPlayedLeftAndResumedTheNextDay) {
    PlayTwoDays(GameModeType::Singleplayer, [&] { Use("SinglePlayerButton"); });
}

TEST_F(MenusChain, APassAndPlayGameIsSetUpPlayedLeftAndResumedTheNextDay) {
    PlayTwoDays(GameModeType::PassAndPlay, [&] { ToPassAndPlayMaps(); });
}

TEST_F(MenusChain, AGamepadAloneDoesTheSameAgainstTheComputer) {
    m_Edition = Edition::Controller();
    PlayTwoDays(GameModeType::Singleplayer, [&] { User.Pad(South); });
}

TEST_F(MenusChain, AGamepadAloneDoesTheSameAroundOneTable) {
    m_Edition = Edition::Controller();
    PlayTwoDays(GameModeType::PassAndPlay, [&] { ToPassAndPlayMaps(); });
}

} // namespace
} // namespace Corvanta
