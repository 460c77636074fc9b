#include "support/server/PostgresCluster.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gmock/gmock.h>

#include <thread>

namespace Corvanta {
namespace {

/// Two servers on one PostgreSQL database, as a community runs them behind one address.
struct SeveralServers : testing::Test {
    const std::string Store = PostgresCluster::Shared().NewDatabase();
    TestServer First{{.Database = Store}}, Second{{.Database = Store}};
};

int EventsOf(WirePlayer& player, const std::string& game) {
    return int(
        player.Call("RequestsGameEvents", {{"GameId", game}}).Parsed().at("GameEvents").as_array().size());
}

TEST_F(SeveralServers, AMoveTakenByOneIsTheOthersToo) {
    WirePlayer host(First.Url(), "host"), ann(Second.Url(), "ann");
    const std::string game = host.Create();
    EXPECT_EQ(ann.Join(game).Status, 200);
    EXPECT_EQ(ann.Submit(game, 0).Status, 200);
    EXPECT_EQ(host.Submit(game, 0).Outcome(), "ConflictingGameEventId");
    EXPECT_EQ(host.Submit(game, 1).Status, 200);
    EXPECT_EQ(EventsOf(ann, game), 2);
}

TEST_F(SeveralServers, MovesRacedThroughBothAreNumberedOnceEachWithNoGap) {
    constexpr int kMoves = 30;
    WirePlayer host(First.Url(), "host");
    const std::string game = host.Create();
    WirePlayer(Second.Url(), "ann").Join(game);
    // Each seat sends every move until one of the two has it: whoever loses hears of the conflict, never
    // of a failure.
    std::vector<std::string> outcomes[2];
    const auto race = [&](const std::string& url, const std::string& name, std::vector<std::string>& heard) {
        WirePlayer player(url, name);
        for (int move = 0; move < kMoves; ++move)
            heard.push_back(player.Submit(game, move).Outcome());
    };
    {
        std::jthread one(race, First.Url(), "host", std::ref(outcomes[0]));
        std::jthread other(race, Second.Url(), "ann", std::ref(outcomes[1]));
    }
    int taken = 0;
    for (const auto& heard : outcomes)
        for (const std::string& outcome : heard) {
            EXPECT_THAT(outcome, testing::AnyOf("200", "ConflictingGameEventId"));
            taken += outcome == "200";
        }
    EXPECT_EQ(taken, kMoves);
    EXPECT_EQ(EventsOf(host, game), kMoves);
}

} // namespace
} // namespace Corvanta
