#include "server/http/FailureLimit.h"

#include "core/time/Clock.h"
#include "support/server/OpenGroupStore.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

/// A limit of 2 at once and one more every 30 seconds, in a database whose writes stay in one open group,
/// on each engine.
struct FailureLimits : testing::TestWithParam<std::string> {
    OpenGroupStore Store{GetParam()};
    Server::Database& Database = Store.Database;
    Server::FailureLimit Limit{Database, "tries", 2, TimeSpan::FromSeconds(30)};
    Server::FailureLimit Other{Database, "other tries", 2, TimeSpan::FromSeconds(30)};

    std::vector<std::string> Kept(const std::string& name = "tries") {
        return Database.Read("SELECT key FROM failure_limits WHERE name = ? ORDER BY key", {name});
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, FailureLimits, testing::Values("sqlite", "postgresql"),
                         [](const auto& engine) { return engine.param; });

// Each failure takes the two oldest rows of its limit whose keys have all their tries back, and no row that
// still counts, nor another limit's.
TEST_P(FailureLimits, EachFailureTakesTwoRowsOfItsLimitThatCountForNothingAndKeepsTheOthers) {
    for (const char* key : {"a", "b", "c"}) {
        Limit.Fail(key);
        Other.Fail(key);
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
    for (int time = 0; time < 4; ++time)
        Limit.Fail("busy");                    // back two minutes from now
    Clock::Advance(TimeSpan::FromSeconds(40)); // a, b and c have all their tries back
    EXPECT_THAT(Kept(), testing::ElementsAre("a", "b", "busy", "c"));

    Limit.Fail("d");
    EXPECT_THAT(Kept(), testing::ElementsAre("busy", "c", "d")) << "the two oldest went";
    EXPECT_THAT(Kept("other tries"), testing::ElementsAre("a", "b", "c"));
    EXPECT_FALSE(Limit.Allows("busy"));
    EXPECT_TRUE(Limit.Allows("a"));

    Clock::Advance(TimeSpan::FromSeconds(40)); // d is back too
    Limit.Fail("e");
    EXPECT_THAT(Kept(), testing::ElementsAre("busy", "e"));
    EXPECT_FALSE(Limit.Allows("busy")) << "its count stands";
    Limit.Fail("e");
    EXPECT_FALSE(Limit.Allows("e"));
}

} // namespace
} // namespace Corvanta
