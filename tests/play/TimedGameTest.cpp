#include "app/settings/SettingsManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/messages/ILobbyMessageManager.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/offline/OfflineLobbyAdapter.h"
#include "rules/commands/Commands.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "session/GameViewManager.h"
#include "session/viewstates/turnstart/TurnIntroViewState.h"
#include "support/game/ScriptedPlayer.h"

#include <map>

namespace Corvanta {
namespace {

constexpr auto kMe = PlayerIdType::Player1, kGone = PlayerIdType::Player2;
constexpr const char* kGoneUser = "gone-away";

/// The lobby of this device's local games, which cannot hand a seat to the computer.
class NoTakeOverLobbies : public Plexor::Client::OfflineLobbyAdapter {
public:
    Task<Plexor::Client::LobbyResult>
    PlayerLeavesGameAndReplaceWithAiAsync(Plexor::Client::PlayerLeavesGameAndReplaceWithAiArgs) override {
        ++Refused;
        throw std::runtime_error("The lobby is out of reach");
        co_return {};
    }
    int Refused = 0;
};

/// A timed game of two people, seen from the device of the first. The second joined from a device that has
/// since gone, so its turns run out and this device must move for it.
class TimedGame : public AppTest {
protected:
    void Start(std::function<void(Container&)> rebind = {}) {
        Launch(Edition::Desktop(), "http://127.0.0.1:1", std::move(rebind));
        ASSERT_TRUE(ReachesMenus());
        Step();
        Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
        auto& lobbies = Get<ILobbyManager>();
        const GameSetupInformation setup{
            .MapName = "Kettrim", .GameMode = GameModeType::Singleplayer, .NumberOfPlayers = 2};
        const LobbyPtr lobby =
            lobbies
                .CreateGameAsync(setup, LobbyVisibility::InviteOnly,
                                 Get<DataProvider>().m_CosmeticData.GetDefault(), "", false)
                .Result();
        // The second seat is taken from another device; this one hears of it when it asks.
        CustomisationData looks = Get<DataProvider>().m_CosmeticData.GetDefault();
        looks.ColourId = "colour_2";
        Get<IOfflineLobbyMessageManager>()
            .JoinGameAsync(lobby->GameId,
                           LobbyUserData::CreatePlayer(kGoneUser, "Gone Away", looks, "", "",
                                                       PlayerIdType::Uninitialised, true),
                           {})
            .Result();
        lobbies.RefreshLobbyAsync(lobby->GameId).Result();
        GameId = lobby->GameId;
        EnterGame(lobbies.MarkGameAsStartedAsync(GameId).Result());
        Get<GameState>().LobbyData = Timed(Get<GameState>().LobbyData);
    }

    /// The game as the service has it, timed. The lobby itself stays where this device keeps its local
    /// games, which serve the requests.
    static LobbyPtr Timed(const LobbyPtr& lobby) {
        auto timed = std::make_shared<LobbyData>(*lobby);
        timed->LobbyRoomData.GameMode = GameModeType::Multiplayer;
        timed->LobbyRoomData.TimerMode = GameSpeed::Blitz;
        return timed;
    }

    const LobbyUserData& SeatOfTheGone() {
        return *Get<ILobbyManager>().GetCachedLobbyData(GameId)->GetPlayerData(kGone);
    }

    int ForcedCommands() {
        return int(
            std::ranges::count_if(Get<GameState>().GameCommandsHistory(), [](const GameEventData& event) {
                return event.GameCommand->m_ForcedMove;
            }));
    }

    /// Plays this device's seat until its turn is about to be made.
    bool PlayUntilMyTurn(ScriptedPlayer& me) {
        return StepUntil(
            [&] {
                const GameState& state = Get<GameState>();
                if (state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() == kMe &&
                    Get<GameViewManager>().CurrentViewState() == GameViewStateType::MakeMove &&
                    state.NumCardsDrawnThisTurn == 0 && !Get<GameViewManager>().IsBusy())
                    return true;
                me.Act();
                return false;
            },
            600);
    }

    /// Tickets of the deck worth a higher, a lower and again the lower number of points, in that order.
    std::vector<std::string> HighLowLow() {
        const GameState& state = Get<GameState>();
        std::map<int, std::vector<std::string>> byPoints;
        for (const std::string& id : state.DestinationCardDeck.Cards())
            byPoints[state.GetDestinationCardDataByIds({id}).front()->Points()].push_back(id);
        for (const auto& [low, ids] : byPoints)
            if (ids.size() >= 2 && byPoints.rbegin()->first > low)
                return {byPoints.rbegin()->second.front(), ids[0], ids[1]};
        return {};
    }

    std::string GameId;
};

TEST_F(TimedGame, WhenTheTicketChoiceRunsOutThePlayersOwnDeviceKeepsTheFirstOfTheCheapest) {
    Start();
    ScriptedPlayer me(*this, User, 5);
    ASSERT_TRUE(PlayUntilMyTurn(me));
    GameState& state = Get<GameState>();
    const std::vector<std::string> offer = HighLowLow();
    ASSERT_EQ(offer.size(), 3u);
    state.DestinationCardDeck.MoveCardsOnTop(offer);
    const size_t events = state.GameCommandsHistory().size();
    User.Click(Get<DestinationCardsDeckView>().GetButton().Object().ScreenPosition());
    ASSERT_TRUE(StepUntil([&] { return state.Player(kMe).DrawnDestinationCardIds == offer; }, 5));

    // Nobody chooses: the turn runs out on this device, which chooses for its own player.
    ASSERT_TRUE(StepUntil([&] { return state.Player(kMe).DrawnDestinationCardIds.empty(); }, 600));
    const GameCommand& choice = *state.GameCommandsHistory().back().GameCommand;
    EXPECT_EQ(choice.Name(), "ChooseDestinationTicketsCommand");
    EXPECT_FALSE(choice.m_ForcedMove) << "a player's own device does not force the move";
    EXPECT_TRUE(Contains(state.Player(kMe).DestinationCardIds, offer[1]));
    EXPECT_FALSE(Contains(state.Player(kMe).DestinationCardIds, offer[0]));
    EXPECT_FALSE(Contains(state.Player(kMe).DestinationCardIds, offer[2]));
    EXPECT_GT(state.GameCommandsHistory().size(), events);
}

// The seat whose device is gone drew tickets before it went: its countdown runs out on this device too, which
// keeps for it the first of the cheapest, as its own device would have, marked as the timer's move, and the
// game goes on.
TEST_F(TimedGame, WhenAGoneSeatsTicketChoiceRunsOutThisDeviceKeepsTheFirstOfTheCheapestForIt) {
    Start();
    ScriptedPlayer me(*this, User, 5);
    GameState& state = Get<GameState>();
    ASSERT_TRUE(StepUntil(
        [&] {
            if (state.GamePhase == GamePhaseType::Turn && state.CurrentPlayer() == kGone &&
                state.IsReadyToPlay.GetData(kGone) && state.NumCardsDrawnThisTurn == 0 &&
                !Get<GameViewManager>().IsBusy())
                return true;
            me.Act();
            return false;
        },
        600));
    const std::vector<std::string> offer = HighLowLow();
    ASSERT_EQ(offer.size(), 3u);
    state.DestinationCardDeck.MoveCardsOnTop(offer);
    const int eventId = Count(state.GameCommandsHistory());
    Get<OfflineGameMessageManager>().SendGameCommandAsync(
        {GameId, kGoneUser, state.UtcNowWithServerOffset(),
         std::make_shared<DrawDestinationTicketsCommand>(kGone), eventId});
    ASSERT_TRUE(StepUntil([&] { return state.Player(kGone).DrawnDestinationCardIds == offer; }, 30));

    ASSERT_TRUE(StepUntil([&] { return state.Player(kGone).DrawnDestinationCardIds.empty(); }, 600));
    const GameCommand& choice = *state.GameCommandsHistory().at(size_t(eventId) + 1).GameCommand;
    EXPECT_EQ(choice.Name(), "ChooseDestinationTicketsCommand");
    EXPECT_TRUE(choice.m_ForcedMove) << "made in the gone player's place";
    EXPECT_TRUE(Contains(state.Player(kGone).DestinationCardIds, offer[1]));
    EXPECT_FALSE(Contains(state.Player(kGone).DestinationCardIds, offer[0]));
    EXPECT_FALSE(Contains(state.Player(kGone).DestinationCardIds, offer[2]));
    EXPECT_TRUE(StepUntil([&] { return state.CurrentPlayer() == kMe; }, 600)) << "the game goes on";
}

TEST_F(TimedGame, ASeatWhoseDeviceIsGoneIsForcedAndAfterThreeTurnsTheComputerTakesItOver) {
    Start();
    ScriptedPlayer me(*this, User, 5);
    const auto play = [&](const std::function<bool()>& until, double minutes) {
        for (int frame = 0; frame < minutes * 3600 && !until(); ++frame)
            if (!me.Act())
                Step(5);
        return until();
    };
    // This device plays its own seat at once, so every forced move is one made for the seat that is gone.
    int mostInARow = 0;
    ASSERT_TRUE(play(
        [&] {
            mostInARow = std::max(mostInARow, Get<GameState>().Player(kGone).ForcedMovesInRow);
            return SeatOfTheGone().IsReplacedByAi();
        },
        30))
        << ForcedCommands() << " forced";
    EXPECT_EQ(mostInARow, TurnIntroViewState::kForcedMovesBeforeComputerTakesOver);
    EXPECT_EQ(SeatOfTheGone().ReplacedUserId, kGoneUser);
    // The service tells every device of the new seat. This device's copy keeps the lobby's own mode, under
    // which its player is known.
    Get<ILobbyManager>().OnLobbyDataUpdated(Get<ILobbyManager>().GetCachedLobbyData(GameId));

    // From then on the computer plays the seat, unforced.
    const int forced = ForcedCommands(), turns = Get<GameState>().Player(kGone).PlayerTurnCount;
    ASSERT_TRUE(play([&] { return Get<GameState>().Player(kGone).PlayerTurnCount >= turns + 2; }, 10));
    EXPECT_EQ(ForcedCommands(), forced);
}

// Handing the seat over may fail; the turn that asked goes on all the same, and this device says so.
TEST_F(TimedGame, WhenTheComputerCannotTakeOverASeatTheNextTurnGoesOnAndSaysSo) {
    Start([](Container& project) {
        project.Unbind<Plexor::Client::OfflineLobbyAdapter>();
        project.Unbind<Plexor::Client::IOfflineLobbyAdapter>();
        project.Bind<NoTakeOverLobbies>()
            .AlsoAs<Plexor::Client::OfflineLobbyAdapter, Plexor::Client::IOfflineLobbyAdapter>();
    });
    auto& lobbies = dynamic_cast<NoTakeOverLobbies&>(Get<Plexor::Client::IOfflineLobbyAdapter>());
    ScriptedPlayer me(*this, User, 5);
    GameState& state = Get<GameState>();
    // Two of the gone seat's turns have already been forced, so the next one is the third.
    ASSERT_TRUE(StepUntil(
        [&] {
            me.Act();
            return state.GamePhase == GamePhaseType::Turn;
        },
        120));
    state.Player(kGone).ForcedMovesInRow = TurnIntroViewState::kForcedMovesBeforeComputerTakesOver - 1;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!me.Act())
                Step(5);
            return lobbies.Refused > 0;
        },
        600));
    ASSERT_TRUE(PlayUntilMyTurn(me));
    EXPECT_FALSE(SeatOfTheGone().IsReplacedByAi());
    // After the toast of the forced move that came before.
    EXPECT_TRUE(StepUntil(
        [&] {
            return User.Answer(R"({"do":"look"})").find("could not take over from Gone Away") !=
                   std::string::npos;
        },
        10));
    EXPECT_TRUE(User.FindTarget("ShowDestinationCardsButton")) << "the turn takes input";
}

} // namespace
} // namespace Corvanta
