#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "hud/players/TurnTimerView.h"
#include "multiplayer/client/JsonSettings.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/game/OnlineAppTest.h"
#include "support/game/ScriptedPlayer.h"

#include <map>

namespace Corvanta {
namespace {

/// A game with friends on quick turns, against one computer seat, on the real services.
class QuickTurnsTest : public OnlineAppTest {
protected:
    ILobbyManager& Lobbies() { return Get<ILobbyManager>(); }
    template <typename Task>
    auto Await(const Task& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    /// Ann's table on quick turns; `seat` fills its second seat.
    void Start(const std::function<void(const std::string& gameId)>& seat) {
        LaunchSignedIn(Edition::Desktop(), "ann@example.org", "ann");
        const GameSetupInformation setup{.MapName = "Kettrim",
                                         .GameMode = GameModeType::Multiplayer,
                                         .NumberOfPlayers = 2,
                                         .TimerMode = GameSpeed::Blitz};
        const std::string gameId =
            Await(Lobbies().CreateGameAsync(setup, LobbyVisibility::InviteOnly,
                                            Get<DataProvider>().m_CosmeticData.GetDefault(), "", false))
                ->GameId;
        seat(gameId);
        Await(Lobbies().RefreshLobbyAsync(gameId));
        EnterGame(Await(Lobbies().MarkGameAsStartedAsync(gameId)));
    }
    void StartAgainstTheComputer() {
        Start([&](const std::string& gameId) {
            Await(Lobbies().AddAIPlayer(gameId, AIPlayerType::Easy, false, {}));
        });
    }

    /// What part of the clock lies over the ticket drawer's button that folds it away, if any.
    std::string DrawerButtonUnderTheClock() {
        const auto fold = User.FindTarget("CloseButton");
        if (!fold)
            return "no button to fold the drawer";
        const Rect button = fold->Object.ScreenRect();
        for (const char* part : {"TurnTimer", "ReserveTimer", "PlayerAvatarQueue"})
            if (const SceneObject clock = Get<TurnTimerView>().UI().GetObject(part);
                clock.IsActiveInHierarchy() && clock.ScreenRect().Overlaps(button))
                return part;
        return "";
    }

    /// What the timer shows now, in seconds, and whether it names the reserve.
    struct Shown {
        std::string Screen;
        int Seconds;
        bool IsReserve;
    };
    std::optional<Shown> TimerNow() {
        const std::vector<std::string> texts = VisibleTexts();
        for (const std::string& text : texts) {
            int minutes = 0, seconds = 0;
            if (std::sscanf(text.c_str(), "%dm %ds", &minutes, &seconds) == 2)
                return Shown{User.CurrentScreen(), minutes * 60 + seconds,
                             Contains(texts, Localisation::Translate("In-Game/Text/ReserveTime"))};
        }
        return std::nullopt;
    }
};

// Quick turns give the ticket choice 45 s and a turn 20 s, each with up to 15 s of the reserve after it; a
// player who draws one card and then lets the time run out has the second drawn for them, and the banner that
// asked for it goes with the turn.
TEST_F(QuickTurnsTest, EachDecisionCountsItsOwnTimeAndThenItsShareOfTheReserve) {
    StartAgainstTheComputer();
    const PlayerIdType me = Get<LocalPlayerManager>().PlayerId;
    const std::string oneMore = Localisation::Translate("In-Game/Text/Toast/ChooseAnotherTrainCard");
    std::map<std::pair<std::string, bool>, int> most;
    std::string seen;
    bool hasDrawn = false, isAskedOutOfTurn = false, isDrawerChecked = false;
    std::string drawerCovered;
    // Seconds to watch after the turn has passed.
    int watch = 20;
    for (int second = 0; second < 150 && watch > 0; ++second) {
        Step(60);
        const GameState& state = Get<GameState>();
        const bool isMine = state.GamePhase != GamePhaseType::Turn || state.CurrentPlayer() == me;
        if (const auto now = TimerNow(); now && isMine) {
            int& top = most[{now->Screen, now->IsReserve}];
            top = std::max(top, now->Seconds);
            seen += fmt::format("{0}{1} ", now->Seconds, now->IsReserve ? "r" : "");
        }
        isAskedOutOfTurn |= !isMine && Contains(VisibleTexts(), oneMore);
        if (User.CurrentScreen() == "ChooseInitialCards" && !isDrawerChecked) {
            Step(30);
            isDrawerChecked = true;
            drawerCovered = DrawerButtonUnderTheClock();
        }
        if (const char* folder = std::getenv("CORVANTA_TEST_PICTURES");
            folder && (second == 20 || second == 72))
            Picture(second == 20 ? "quick-turns-tickets" : "quick-turns-turn");
        if (!hasDrawn && User.CurrentScreen() == "MakeMove" && state.CurrentPlayer() == me &&
            User.FindTarget("DrawButton") && User.FindTarget("DrawButton")->IsEnabled) {
            User.Press("DrawButton");
            hasDrawn = true;
        }
        if (hasDrawn && state.CurrentPlayer() != me)
            --watch;
    }
    EXPECT_GE((most[{"ChooseInitialCards", false}]), 43) << seen;
    EXPECT_GE((most[{"ChooseInitialCards", true}]), 13) << seen;
    EXPECT_GE((most[{"MakeMove", false}]), 18) << seen;
    EXPECT_GE((most[{"MakeMove", true}]), 13) << seen;
    EXPECT_TRUE(hasDrawn);
    EXPECT_TRUE(isDrawerChecked);
    EXPECT_EQ(drawerCovered, "") << "the clock covers the ticket drawer's button";
    EXPECT_FALSE(isAskedOutOfTurn) << "the banner asked for a card in the other's turn";
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Running out, the clock pulses with its seconds: it swells as one goes and shrinks as the next goes, so the
// window is drawn once a second for the text, the bar and the pulse together, not again between them.
TEST_F(QuickTurnsTest, TheClockRunningOutPulsesOnlyAsItsSecondsGo) {
    StartAgainstTheComputer();
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "ChooseInitialCards"; }));
    TurnTimerView& view = Get<TurnTimerView>();
    const SceneObject clock = view.UI().GetObject("TurnTimer"), text = view.UI().GetObject("NormalTimerText");
    std::string shown = text.PropertyAs<std::string>("text");
    float scale = clock.PropertyAs<float>("scale");
    std::vector<std::string> pulses, strays;
    // The choice's 45 s, frame by frame, until the reserve takes over.
    for (int frame = 0; frame < 50 * 60 && clock.IsActiveInHierarchy(); ++frame) {
        Step();
        const std::string nowShown = text.PropertyAs<std::string>("text");
        const float nowScale = clock.PropertyAs<float>("scale");
        if (nowScale != scale)
            (nowShown != shown ? pulses : strays).push_back(fmt::format("{0} at {1}", nowScale, nowShown));
        shown = nowShown;
        scale = nowScale;
    }
    // The last third of 45 s is 15 s: a step at each of its seconds.
    EXPECT_GE(pulses.size(), 12u) << Strings::Join(pulses, ", ");
    EXPECT_TRUE(strays.empty()) << "the clock moved between its seconds: " << Strings::Join(strays, ", ");
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Tickets kept well before their time is out: the first turn still has its own 20 s, counted from its own
// start, not from the start of the choice of tickets.
TEST_F(QuickTurnsTest, TheFirstTurnAfterAnEarlyChoiceOfTicketsHasItsWholeTime) {
    StartAgainstTheComputer();
    const PlayerIdType me = Get<LocalPlayerManager>().PlayerId;
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() == "ChooseInitialCards"; }));
    Step(15 * 60);
    ScriptedPlayer player(*this, User, 3);
    ASSERT_TRUE(StepUntil(
        [&] {
            player.Act();
            return Get<GameState>().IsInitialTicketsChosen.GetData(me);
        },
        20));
    std::string seen;
    std::optional<int> first;
    for (int frame = 0; frame < 90 * 60 && !first; frame += 10) {
        Step(10);
        const GameState& state = Get<GameState>();
        if (state.GamePhase != GamePhaseType::Turn || state.CurrentPlayer() != me)
            continue;
        if (const auto now = TimerNow(); now && now->Screen == "MakeMove" && !now->IsReserve)
            first = now->Seconds;
    }
    ASSERT_TRUE(first) << "no turn of mine came";
    EXPECT_GE(*first, 17) << "the first turn's clock showed " << *first << " s at its first sight";
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

// Bo joins from a device of his own and then says nothing: once this device's tickets are kept, the table
// waits for his, and says so in words that fit the wait.
TEST_F(QuickTurnsTest, WaitingForAnothersTicketsSaysSoWithNoNameLeftOut) {
    WirePlayer bo = Stranger("bo@example.org", "Bo");
    Start([&](const std::string& gameId) {
        CustomisationData looks = Get<DataProvider>().m_CosmeticData.GetDefault();
        looks.ColourId = "colour_2";
        const LobbyUserData seat = LobbyUserData::CreatePlayer(bo.Id, "Bo", looks, "", "", {}, true);
        ASSERT_EQ(bo.Join(gameId, {{"UserData", Json::ToValue(seat, Plexor::Client::kRequestJson)}}).Status,
                  200);
    });

    ScriptedPlayer me(*this, User, 5);
    const PlayerIdType mine = Get<LocalPlayerManager>().PlayerId;
    ASSERT_TRUE(StepUntil(
        [&] {
            me.Act();
            return Get<GameState>().IsInitialTicketsChosen.GetData(mine);
        },
        60));
    Step(30);
    EXPECT_FALSE(Get<GameState>().IsEveryoneChosenInitialTickets());
    EXPECT_TRUE(Shows(Localisation::Translate("In-Game/Text/Toast/WaitingForPlayers")));
    for (const std::string& text : VisibleTexts())
        EXPECT_EQ(text.find("  "), std::string::npos) << "a name is missing from \"" << text << '"';
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
