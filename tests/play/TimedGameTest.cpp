#include "app/settings/SettingsManager.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/messages/ILobbyMessageManager.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "session/GameViewManager.h"
#include "session/viewstates/turnstart/TurnIntroViewState.h"
#include "support/game/ScriptedPlayer.h"

namespace Corvanta {
namespace {

constexpr auto kGone = PlayerIdType::Player2;
constexpr const char* kGoneUser = "gone-away";

/// A timed game of two people, seen from the device of the first. The second joined from a device that has
/// since gone, so its turns run out and this device must move for it.
class TimedGame : public AppTest {
protected:
    void Start() {
        LaunchToMenus();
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

    std::string GameId;
};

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

} // namespace
} // namespace Corvanta
