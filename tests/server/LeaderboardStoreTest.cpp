#include "server/leaderboards/LeaderboardStore.h"

#include "core/data/Lists.h"
#include "support/TemporaryFolder.h"
#include "support/server/PostgresCluster.h"

#include <gmock/gmock.h>

namespace Corvanta::Server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardStoreTest : public testing::TestWithParam<std::string> {
protected:
    static BoardRow Line(const std::string& account, int stars, int wins, int64_t changed) {
        return BoardRow{
            .Account = account, .Stars = stars, .Rank = "Bronze", .Wins = wins, .Changed = changed};
    }
    std::vector<std::string> Order(int offset = 0) {
        return Transform(Store.Rows("board", 1, offset, 10), [](const BoardRow& row) {
            return row.Account + "@" + std::to_string(row.Position);
        });
    }
    int PositionOf(const std::string& account) { return Store.Row("board", 1, account).value().Position; }

    TemporaryFolder Folder;
    // Left to pile up, from the test and the syncing thread.
    std::mutex DeferredMutex;
    std::vector<std::function<void()>> Deferred;
    Database Data{TestStore(GetParam(), Folder.Path), [this](std::function<void()> run) {
                      const std::scoped_lock lock(DeferredMutex);
                      Deferred.push_back(run);
                  }};
    LeaderboardStore Store{Data};
};

// The board's order is kept in memory once read: it follows every write, and forgets what a failed group
// of writes undid.
INSTANTIATE_TEST_SUITE_P(Engines, LeaderboardStoreTest, testing::Values("sqlite", "postgresql"),
                         [](const auto& engine) { return engine.param; });

TEST_P(LeaderboardStoreTest, PositionsFollowEveryKeptWriteAndForgetAnUndoneOne) {
    Store.SaveRow("board", 1, Line("a", 10, 1, 5));
    Store.SaveRow("board", 1, Line("b", 10, 2, 9)); // more wins
    Store.SaveRow("board", 1, Line("c", 10, 1, 3)); // the same wins, changed earlier
    Store.SaveRow("other", 1, Line("z", 50, 0, 0));
    Data.Flush();
    EXPECT_THAT(Order(), ElementsAre("b@1", "c@2", "a@3"));
    EXPECT_THAT(Order(1), ElementsAre("c@2", "a@3"));
    EXPECT_EQ(PositionOf("a"), 3);
    EXPECT_EQ(Store.RowCount("board", 1), 3);

    Store.SaveRow("board", 1, Line("a", 30, 0, 10));
    Data.Flush();
    EXPECT_THAT(Order(), ElementsAre("a@1", "b@2", "c@3"));

    Store.SaveRow("board", 1, Line("d", 99, 0, 1));
    EXPECT_EQ(PositionOf("d"), 1);
    EXPECT_THROW(Data.Write("INSERT INTO nowhere VALUES (1)"), DatabaseException);
    Data.Flush();
    EXPECT_FALSE(Store.Row("board", 1, "d"));
    EXPECT_THAT(Order(), ElementsAre("a@1", "b@2", "c@3"));

    Store.EraseAccount("b");
    Data.Flush();
    EXPECT_THAT(Order(), ElementsAre("a@1", "c@2"));
    EXPECT_EQ(Store.RowCount("other", 1), 1);
    EXPECT_EQ(Store.RowCount("board", 2), 0);
}

class LeaderboardStoreServers : public testing::Test {
protected:
    // The second store opens once the first has written its tables, which it would wait for.
    LeaderboardStoreServers() {
        One.emplace(OneData);
        OneData.Flush();
        Other.emplace(OtherData);
        OtherData.Flush();
    }
    static BoardRow Line(const std::string& account, int stars, int64_t changed, int wins = 0) {
        return BoardRow{
            .Account = account, .Stars = stars, .Rank = "Bronze", .Wins = wins, .Changed = changed};
    }

    TemporaryFolder Folder;
    const StoreLocation Location = TestStore("postgresql", Folder.Path);
    // Neither hears a notice: their actions are never run.
    Database OneData{Location, [](std::function<void()>) {}};
    Database OtherData{Location, [](std::function<void()>) {}};
    std::optional<LeaderboardStore> One, Other;
};

// Another server's change reaches this one's order with its notice, which may come after the writer has
// answered: a row asked for by its account is found as the store holds it, and placed by an order read
// again, even before the notice.
TEST_F(LeaderboardStoreServers, ARowAskedForIsTheStoresBeforeAnotherServersNoticeComes) {
    One->SaveRow("board", 1, Line("a", 10, 5));
    OneData.Flush();
    EXPECT_EQ(Other->Row("board", 1, "a").value().Position, 1);

    One->SaveRow("board", 1, Line("b", 20, 6));
    OneData.Flush();
    const auto b = Other->Row("board", 1, "b");
    ASSERT_TRUE(b) << "a new row";
    EXPECT_EQ(b->Position, 1);
    EXPECT_EQ(b->Stars, 20);
    EXPECT_EQ(Other->Row("board", 1, "a").value().Position, 2);

    One->SaveRow("board", 1, Line("a", 30, 7));
    OneData.Flush();
    EXPECT_EQ(Other->Row("board", 1, "a").value().Position, 1) << "a changed row";
    EXPECT_EQ(Other->Row("board", 1, "b").value().Position, 2);

    One->EraseAccount("a");
    OneData.Flush();
    EXPECT_FALSE(Other->Row("board", 1, "a")) << "an erased row";
}

// The same of the top, which a result's reply holds: read on another server before the writer's notice
// comes, it holds a newcomer and a changed row as the store does, in the store's order.
TEST_F(LeaderboardStoreServers, TheTopIsTheStoresBeforeAnotherServersNoticeComes) {
    const auto top = [&] {
        return Transform(Other->Rows("board", 1, 0, 10), [](const BoardRow& row) {
            return fmt::format("{0}@{1}:{2}", row.Account, row.Position, row.Stars);
        });
    };

    EXPECT_THAT(top(), IsEmpty());
    One->SaveRow("board", 1, Line("a", 10, 5, 1));
    OneData.Flush();
    EXPECT_THAT(top(), ElementsAre("a@1:10")) << "the first row";

    One->SaveRow("board", 1, Line("b", 10, 6, 1));
    OneData.Flush();
    EXPECT_THAT(top(), ElementsAre("a@1:10", "b@2:10")) << "a newcomer";

    One->SaveRow("board", 1, Line("b", 10, 7, 2));
    One->SaveRow("board", 1, Line("c", 0, 7));
    OneData.Flush();
    EXPECT_THAT(top(), ElementsAre("b@1:10", "a@2:10", "c@3:0")) << "a changed row and a newcomer";

    One->EraseAccount("a");
    OneData.Flush();
    EXPECT_THAT(top(), ElementsAre("b@1:10", "c@2:0")) << "an erased row";
}

// A reply keeps the top that it wrote while the store's version stands: an undone write moves it past what
// a reply may have written while the write stood.
TEST_P(LeaderboardStoreTest, AnUndoneWriteMovesTheVersionPastWhatItWrote) {
    Store.SaveRow("board", 1, Line("a", 10, 1, 5));
    Data.Flush();
    Data.BeginRequest();
    Store.SaveRow("board", 1, Line("b", 20, 1, 6));
    EXPECT_THAT(Order(), ElementsAre("b@1", "a@2"));
    const uint64_t written = Store.Version();
    EXPECT_THROW(Data.Write("INSERT INTO nowhere VALUES (1)"), DatabaseException);
    Data.EndRequest();
    Data.Flush();
    EXPECT_GT(Store.Version(), written);
    EXPECT_THAT(Order(), ElementsAre("a@1"));
}

// The rows at the top are kept in memory on a store of one server, and read each time on a shared one: either
// way, after each step they are what a store that has kept nothing reads from the database.
TEST_P(LeaderboardStoreTest, TheTopIsWhatTheDatabaseHoldsAfterEveryWriteUndoingErasureAndSeason) {
    const auto top = [&](LeaderboardStore& store, int season) {
        return Transform(store.Rows("board", season, 0, 10), [](const BoardRow& row) {
            return fmt::format("{0}@{1} {2}/{3} {4}/{5}", row.Account, row.Position, row.Stars, row.Games,
                               row.AllGames, row.AllWins);
        });
    };
    const auto asRead = [&](int season = 1) {
        LeaderboardStore fresh{Data};
        return top(fresh, season);
    };
    const auto row = [](const std::string& account, int stars, int games, int64_t changed) {
        return BoardRow{
            .Account = account, .Stars = stars, .Rank = "Bronze", .Games = games, .Changed = changed};
    };
    Store.CatchUp(1);
    Store.SaveRow("board", 1, row("a", 10, 1, 1));
    Store.SaveTotals("board", "a", {.Games = 4, .Wins = 2});
    EXPECT_THAT(top(Store, 1), ElementsAre("a@1 10/1 4/2"));

    const struct {
        const char* Step;
        std::function<void()> Do;
        std::vector<std::string> Top;
    } steps[] = {
        {"a row that enters the top, its totals written after it",
         [&] {
             Store.SaveRow("board", 1, row("b", 20, 1, 2));
             Store.SaveTotals("board", "b", {.Games = 1, .Wins = 1});
         },
         {"b@1 20/1 1/1", "a@2 10/1 4/2"}},
        {"one that enters it without totals of its own",
         [&] { Store.SaveRow("board", 1, row("c", 15, 1, 3)); },
         {"b@1 20/1 1/1", "c@2 15/1 0/0", "a@3 10/1 4/2"}},
        {"a kept row that falls, and totals that change",
         [&] {
             Store.SaveRow("board", 1, row("b", 5, 2, 4));
             Store.SaveTotals("board", "b", {.Games = 2, .Wins = 1});
         },
         {"c@1 15/1 0/0", "a@2 10/1 4/2", "b@3 5/2 2/1"}},
        {"totals of another board, and a row of another season",
         [&] {
             Store.SaveTotals("other", "a", {.Games = 9});
             Store.SaveRow("board", 2, row("a", 50, 1, 5));
         },
         {"c@1 15/1 0/0", "a@2 10/1 4/2", "b@3 5/2 2/1"}},
        {"a request undone after an earlier one in the same group was kept",
         [&] {
             Data.BeginRequest();
             Store.SaveRow("board", 1, row("d", 1, 1, 6));
             Data.EndRequest();
             Data.BeginRequest();
             Store.SaveRow("board", 1, row("a", 99, 2, 7));
             Store.SaveTotals("board", "a", {.Games = 5, .Wins = 3});
             EXPECT_EQ(top(Store, 1).front(), "a@1 99/2 5/3");
             EXPECT_THROW(Data.Write("INSERT INTO nowhere VALUES (1)"), DatabaseException);
             Data.EndRequest();
         },
         {"c@1 15/1 0/0", "a@2 10/1 4/2", "b@3 5/2 2/1", "d@4 1/1 0/0"}},
        {"an erased account",
         [&] { Store.EraseAccount("c"); },
         {"a@1 10/1 4/2", "b@2 5/2 2/1", "d@3 1/1 0/0"}},
    };
    // A reply keeps what it wrote of the top while the store's version stands still, which reads leave alone.
    for (const auto& step : steps) {
        const uint64_t before = Store.Version();
        step.Do();
        Data.Flush();
        EXPECT_GT(Store.Version(), before) << step.Step;
        const uint64_t after = Store.Version();
        EXPECT_THAT(top(Store, 1), testing::ElementsAreArray(step.Top)) << step.Step;
        EXPECT_EQ(top(Store, 1), asRead()) << step.Step;
        EXPECT_EQ(Store.Version(), after) << step.Step;
    }

    // The season's turn adds season 1 to the Hall of Fame, whose top was kept before it.
    EXPECT_THAT(top(Store, kHallOfFame), IsEmpty());
    const uint64_t beforeTurn = Store.Version();
    Store.CatchUp(2);
    Data.Flush();
    EXPECT_GT(Store.Version(), beforeTurn);
    EXPECT_THAT(top(Store, kHallOfFame), ElementsAre("a@1 10/1 4/2", "b@2 5/2 2/1", "d@3 1/1 0/0"));
    EXPECT_EQ(top(Store, kHallOfFame), asRead(kHallOfFame));
    EXPECT_THAT(top(Store, 2), ElementsAre("a@1 50/1 4/2"));
}

// The rows and totals that a game's players last had are kept on a store of one server, inside the top or
// below it: after each step they are what a store that has kept nothing reads from the database.
TEST_P(LeaderboardStoreTest, APlayersKeptRowAndTotalsAreTheDatabasesAfterEveryWriteUndoingAndErasure) {
    const std::vector<std::string> players{"a", "b", "c", "d"};
    const auto seen = [&](LeaderboardStore& store) {
        std::string text;
        for (const auto& [account, row] : store.RowsOf("board", 1, players))
            text += fmt::format("{0}@{1} {2}/{3}/{4} {5}/{6}; ", account, row.Position, row.Stars, row.Games,
                                row.Wins, row.AllGames, row.AllWins);
        for (const auto& [account, totals] : store.TotalsOf("board", players))
            text += fmt::format("{0}:{1}/{2}/{3}/{4} ", account, totals.Games, totals.Wins, totals.Streak,
                                totals.MostStars);
        return text;
    };
    const auto asRead = [&] {
        LeaderboardStore fresh{Data};
        return seen(fresh);
    };
    const auto row = [](const std::string& account, int stars, int games, int64_t changed) {
        return BoardRow{
            .Account = account, .Stars = stars, .Rank = "Bronze", .Games = games, .Changed = changed};
    };
    // A hundred rows above them, so that "c" and "d" stand below the top.
    std::vector<BoardRow> above;
    for (int index = 0; index < LeaderboardStore::kTopKept; ++index)
        above.push_back(row(fmt::format("top-{0}", index), 50 + index, 1, index));
    above.push_back(row("a", 500, 3, 1));
    above.push_back(row("c", 10, 1, 2));
    Store.SaveRows("board", 1, above);
    Store.SaveTotals("board", {{"a", {.Games = 7, .Wins = 4}}, {"c", {.Games = 1}}});
    Data.Flush();
    EXPECT_EQ(seen(Store), "a@1 500/3/0 7/4; c@102 10/1/0 1/0; a:7/4/0/0 c:1/0/0/0 ");

    const struct {
        const char* Step;
        std::function<void()> Do;
    } steps[] = {
        {"a kept row below the top written again, with its totals",
         [&] {
             Store.SaveRows("board", 1, {row("c", 20, 2, 3)});
             Store.SaveTotals("board", {{"c", {.Games = 2, .Wins = 1, .Streak = 1, .MostStars = 20}}});
         }},
        {"a row first seen by its write, and totals without a row",
         [&] {
             Store.SaveRows("board", 1, {row("d", 5, 1, 4)});
             Store.SaveTotals("board", {{"d", {.Games = 1}}, {"b", {.Games = 9, .Wins = 9}}});
         }},
        {"a request undone after an earlier one in the same group was kept",
         [&] {
             Data.BeginRequest();
             Store.SaveRows("board", 1, {row("d", 6, 2, 5)});
             Data.EndRequest();
             Data.BeginRequest();
             Store.SaveRows("board", 1, {row("c", 900, 3, 6), row("b", 1, 1, 6)});
             Store.SaveTotals("board", {{"c", {.Games = 3}}, {"b", {.Games = 10}}});
             EXPECT_THAT(seen(Store), testing::StartsWith("a@2 500/3/0 7/4; b@"));
             EXPECT_THROW(Data.Write("INSERT INTO nowhere VALUES (1)"), DatabaseException);
             Data.EndRequest();
         }},
        {"an erased account", [&] { Store.EraseAccount("a"); }},
    };
    for (const auto& step : steps) {
        step.Do();
        Data.Flush();
        EXPECT_EQ(seen(Store), asRead()) << step.Step;
    }
    EXPECT_EQ(seen(Store), "c@101 20/2/0 2/1; d@102 6/2/0 1/0; b:9/9/0/0 c:2/1/1/20 d:1/0/0/0 ");
}

// A game whose result is counted is kept on a store of one server: what it reads is what the database holds
// after an undone request and after an account is erased.
TEST_P(LeaderboardStoreTest, ACountedGameIsTheDatabasesAfterAnUndoneRequestAndAnErasedAccount) {
    const auto counted = [](const std::vector<std::string>& accounts) {
        std::map<std::string, CountedChange> changes;
        for (const std::string& account : accounts)
            changes.emplace(account, CountedChange{{.VellowayId = account, .ScoreChange = 7}, DateTime{3}});
        return changes;
    };
    const auto save = [&](const std::string& game, const std::vector<std::string>& accounts) {
        const auto changes = counted(accounts);
        Store.SaveCounted(game, Transform(changes, [](const auto& entry) { return entry.second; }));
        Store.SaveGame(
            game,
            {"board", std::make_shared<const Json::Value>(Json::Object{{"Seats", Json::ToValue(accounts)}})},
            changes);
    };
    const auto seen = [&](LeaderboardStore& store, const std::string& game) {
        const auto found = store.Game(game);
        std::string text = found && found->Result ? Json::Serialize(*found->Result) : "none";
        for (const auto& [account, change] : store.CountedOf(game))
            text += fmt::format(" {0}:{1}", account, change.Change.ScoreChange);
        return text;
    };
    const auto asRead = [&](const std::string& game) {
        LeaderboardStore fresh{Data};
        return seen(fresh, game);
    };

    save("kept", {"ann-1", "bo-2"});
    Data.Flush();
    EXPECT_EQ(seen(Store, "kept"), R"({"Seats":["ann-1","bo-2"]} ann-1:7 bo-2:7)");

    Data.BeginRequest();
    save("undone", {"ann-1"});
    EXPECT_EQ(seen(Store, "undone"), R"({"Seats":["ann-1"]} ann-1:7)");
    EXPECT_THROW(Data.Write("INSERT INTO nowhere VALUES (1)"), DatabaseException);
    Data.EndRequest();
    Data.Flush();
    EXPECT_EQ(seen(Store, "undone"), "none");
    EXPECT_EQ(seen(Store, "kept"), asRead("kept"));

    Store.EraseAccount("ann-1");
    Data.Flush();
    EXPECT_EQ(seen(Store, "kept"), R"({"Seats":["","bo-2"]} bo-2:7)");
    EXPECT_EQ(seen(Store, "kept"), asRead("kept"));
}

} // namespace
} // namespace Corvanta::Server
