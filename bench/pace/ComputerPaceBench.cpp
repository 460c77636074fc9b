// How long the four computer players of a table of five take for a round, from the end of the player's
// turn to the start of its next one, on the stepped clock (sixty frames a second, as a person would see it):
// online at a public table that the computers filled once nobody came, and offline against four Easy
// computers on the same board. Both play at the animation speed a new player has, headless:
//
//     build/bench/pace_bench
//
// The player is the scripted one of the whole-app tests, which takes its turn at once; only the computers'
// part of each round is counted.

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "support/game/OnlineAppTest.h"
#include "support/game/ScriptedPlayer.h"

namespace Corvanta {
namespace {

constexpr int kRounds = 8;

class ComputerPace : public OnlineAppTest {
protected:
    /// The seconds of each of the first `kRounds` whole rounds that the computers took.
    std::vector<double> RoundsOfComputers() {
        ScriptedPlayer player(*this, User, 7);
        std::vector<double> rounds;
        std::optional<TimeSpan> leftAt;
        bool wasMine = false;
        for (int act = 0; act < 200000 && int(rounds.size()) < kRounds; ++act) {
            if (!player.Act())
                Step(1);
            const GameState& state = Get<GameState>();
            if (state.IsGameOver)
                break;
            const bool isMine = Get<LocalPlayerManager>().IsLocalPlayer(state.CurrentPlayer());
            if (wasMine && !isMine)
                leftAt = Clock::SinceStartup();
            else if (!wasMine && isMine && leftAt)
                rounds.push_back((Clock::SinceStartup() - *leftAt).TotalSeconds());
            wasMine = isMine;
        }
        return rounds;
    }

    void Report(const char* table, const std::vector<double>& rounds) {
        const std::string map = Get<ICurrentLobbyProvider>().CurrentLobbyData()->LobbyRoomData.MapName;
        if (rounds.empty()) {
            fmt::print("{0} on {1}: no whole round\n", table, map);
            return;
        }
        const double sum = std::accumulate(rounds.begin(), rounds.end(), 0.0);
        fmt::print("{0} on {1}: {2} rounds, mean {3:.1f} s, least {4:.1f} s, most {5:.1f} s\n", table, map,
                   rounds.size(), sum / double(rounds.size()), *std::ranges::min_element(rounds),
                   *std::ranges::max_element(rounds));
        std::fflush(stdout);
    }
};

TEST_F(ComputerPace, OnlineComputersWhoTookTheOpenSeats) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensSeats());
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    ASSERT_TRUE(StepUntil([&] { return Contains(SceneNames(), std::string("GameScene")); }, 300))
        << "nobody took the seats";
    const LobbyPtr lobby = Get<ICurrentLobbyProvider>().CurrentLobbyData();
    ASSERT_TRUE(lobby);
    ASSERT_EQ(Count(lobby->UserData), 5);
    Report("online, four computers posing as people", RoundsOfComputers());
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

TEST_F(ComputerPace, OfflineEasyComputers) {
    LaunchSignedIn();
    StartLocalGame(GameModeType::Singleplayer, 5, "Kettrim", AIPlayerType::Easy);
    Report("offline, four Easy computers", RoundsOfComputers());
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
