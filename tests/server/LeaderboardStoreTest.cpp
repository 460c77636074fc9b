#include "server/leaderboards/LeaderboardStore.h"

#include "core/data/Lists.h"
#include "support/TemporaryFolder.h"
#include "support/server/PostgresCluster.h"

#include <gmock/gmock.h>

namespace Corvanta::Server {
namespace {

using testing::ElementsAre;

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

} // namespace
} // namespace Corvanta::Server
