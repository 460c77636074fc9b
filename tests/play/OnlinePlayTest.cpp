#include "core/data/Lists.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "rules/state/GameState.h"
#include "support/game/OnlineAppTest.h"
#include "support/game/ScriptedPlayer.h"

namespace Corvanta {
namespace {

/// A whole online game, played by real input against the real services.
class OnlinePlayTest : public OnlineAppTest {};

// Nobody else is about, so the computer that poses as a person takes the free seat once the lobby has
// waited long enough; every move of both seats goes through the service.
TEST_F(OnlinePlayTest, ALiveGameOfTwoIsPlayedToTheVictoryScreenWithEveryMoveOnTheService) {
    LaunchSignedIn();
    ASSERT_TRUE(OpensALobbyForTwo());
    ASSERT_TRUE(StepUntil([&] { return Contains(SceneNames(), std::string("GameScene")); }, 120))
        << "nobody took the seat";
    const std::string gameId = Get<ICurrentLobbyProvider>().CurrentGameId().value();

    ScriptedPlayer player(*this, User, 7);
    bool isOver = false;
    for (int round = 0; round < 60000 && !isOver; ++round) {
        if (!player.Act())
            Step(5);
        isOver = SceneNames().back() == "GameScene" && Get<GameState>().IsGameOver;
    }
    ASSERT_TRUE(isOver) << "at " << User.CurrentScreen();
    const Json::Value game = Json::Parse(User.Answer(R"({"do":"game"})"));
    const size_t played = game.at("events").as_array().size();
    EXPECT_GT(played, 10u);
    WirePlayer me = Me();
    ASSERT_TRUE(StepUntil([&] {
        return me.Call("RequestsGameEvents", {{"GameId", gameId}})
                   .Parsed()
                   .at("GameEvents")
                   .as_array()
                   .size() == played;
    }));
    Logged.Errors.clear();
    Logged.Warnings.clear();
}

} // namespace
} // namespace Corvanta
