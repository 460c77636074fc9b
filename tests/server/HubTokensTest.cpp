#include "server/hub/HubTokens.h"

#include "core/time/Clock.h"
#include "server/hub/HubAccounts.h"
#include "support/TemporaryFolder.h"
#include "support/server/PostgresCluster.h"

#include <gmock/gmock.h>

namespace Corvanta::Server {
namespace {

/// The tokens and accounts of one store. On SQLite they are kept in memory once found, on PostgreSQL read
/// each time: either way, every check must say what a holder that has kept nothing reads from the store.
class HubTokensTest : public testing::TestWithParam<std::string> {
protected:
    HubTokensTest() { Data.Flush(); }

    /// What the store says of the token, read by a holder that has kept nothing.
    std::optional<std::string> AsStored(std::string_view token) {
        HubTokens fresh{Data};
        return fresh.AccountOf(token);
    }

    /// Runs `writes` as a request that then fails, so that the store undoes it.
    void Undone(const std::function<void()>& writes) {
        Data.BeginRequest();
        writes();
        EXPECT_THROW(Data.Write("INSERT INTO nowhere VALUES (1)"), DatabaseException);
        EXPECT_EQ(Data.EndRequest(), Database::RequestEnd::Undone);
        Data.Flush();
    }

    TemporaryFolder Folder;
    // Left to pile up, from the test and the syncing thread: `Flush` runs what the test waits for.
    std::mutex DeferredMutex;
    std::vector<std::function<void()>> Deferred;
    Database Data{TestStore(GetParam(), Folder.Path), [this](std::function<void()> run) {
                      const std::scoped_lock lock(DeferredMutex);
                      Deferred.push_back(std::move(run));
                  }};
    HubTokens Tokens{Data};
    HubAccounts Accounts{Data};
};

INSTANTIATE_TEST_SUITE_P(Engines, HubTokensTest, testing::Values("sqlite", "postgresql"),
                         [](const auto& engine) { return engine.param; });

// Signing out ends one token, a new password or a code's sign-in every other token of the account, and each
// check after that refuses it, although the check before it found the token.
TEST_P(HubTokensTest, EveryEndingOfATokenTakesEffectAtOnce) {
    const std::string out = Tokens.Issue("ann"), kept = Tokens.Issue("ann"), other = Tokens.Issue("ann"),
                      bos = Tokens.Issue("bo");
    Data.Flush();
    for (const std::string& token : {out, kept, other})
        EXPECT_EQ(Tokens.AccountOf(token), "ann");
    EXPECT_EQ(Tokens.AccountOf(bos), "bo");

    Tokens.End(out);
    EXPECT_EQ(Tokens.AccountOf(out), std::nullopt);
    EXPECT_EQ(Tokens.AccountOf(kept), "ann");

    Tokens.EndAllBut("ann", kept);
    EXPECT_EQ(Tokens.AccountOf(other), std::nullopt);
    EXPECT_EQ(Tokens.AccountOf(kept), "ann");
    EXPECT_EQ(Tokens.AccountOf(bos), "bo");

    Tokens.EndAllBut("ann");
    EXPECT_EQ(Tokens.AccountOf(kept), std::nullopt);
    EXPECT_EQ(Tokens.AccountOf(bos), "bo");
    Data.Flush();
    for (const std::string& token : {out, kept, other})
        EXPECT_EQ(AsStored(token), std::nullopt);
    EXPECT_EQ(AsStored(bos), "bo");
}

// A token runs out 90 days after its last use, which a check notes at most once an hour: the use that a check
// from memory notes is the store's, and a token past its time is refused and gone from the store.
TEST_P(HubTokensTest, ATokenRunsOutNinetyDaysAfterTheLastUseThatTheStoreHolds) {
    const std::string token = Tokens.Issue("ann");
    EXPECT_EQ(Tokens.AccountOf(token), "ann");
    Clock::Advance(TimeSpan::FromDays(60));
    EXPECT_EQ(Tokens.AccountOf(token), "ann");
    Data.Flush();
    Clock::Advance(TimeSpan::FromDays(89));
    EXPECT_EQ(AsStored(token), "ann");
    EXPECT_EQ(Tokens.AccountOf(token), "ann");

    Clock::Advance(TimeSpan::FromDays(91));
    EXPECT_EQ(Tokens.AccountOf(token), std::nullopt);
    EXPECT_FALSE(Tokens.IsLive(token));
    Data.Flush();
    EXPECT_EQ(Data.Read("SELECT count(*) FROM hub_tokens").front(), "0");
}

// What a request found, or noted, and then lost when the store undid it is not kept: a token issued in it
// signs nobody in, and a use noted in it does not hold the token beyond the use that the store kept.
TEST_P(HubTokensTest, AnUndoneRequestLeavesNothingKept) {
    std::string unborn;
    Undone([&] {
        unborn = Tokens.Issue("ann");
        EXPECT_EQ(Tokens.AccountOf(unborn), "ann");
    });
    EXPECT_EQ(Tokens.AccountOf(unborn), std::nullopt);

    const std::string token = Tokens.Issue("ann");
    EXPECT_EQ(Tokens.AccountOf(token), "ann");
    Data.Flush();
    Clock::Advance(TimeSpan::FromDays(60));
    Undone([&] { EXPECT_EQ(Tokens.AccountOf(token), "ann"); });
    Clock::Advance(TimeSpan::FromDays(31));
    EXPECT_EQ(AsStored(token), std::nullopt);
    EXPECT_EQ(Tokens.AccountOf(token), std::nullopt);

    // Ending a token in a request that is undone leaves it as the store has it.
    const std::string again = Tokens.Issue("bo");
    EXPECT_EQ(Tokens.AccountOf(again), "bo");
    Data.Flush();
    Undone([&] { Tokens.End(again); });
    EXPECT_EQ(Tokens.AccountOf(again), "bo");
}

// An account once found is kept, and forgotten when it is deleted, whether by this holder or another that
// tells it, and when the request that made it is undone.
TEST_P(HubTokensTest, AnAccountIsKeptUntilItIsDeletedOrItsMakingUndone) {
    const PlayerProfile ann = Accounts.Create("ann@example.org", "Ann", false),
                        bo = Accounts.Create("bo@example.org", "Bo", false);
    Data.Flush();
    EXPECT_TRUE(Accounts.Exists(ann.VellowayId));
    EXPECT_THAT(Accounts.Existing({ann.VellowayId, bo.VellowayId, "nobody"}),
                testing::ElementsAre(std::min(ann.VellowayId, bo.VellowayId),
                                     std::max(ann.VellowayId, bo.VellowayId)));

    Accounts.Delete(ann.VellowayId);
    EXPECT_FALSE(Accounts.Exists(ann.VellowayId));
    EXPECT_THAT(Accounts.Existing({ann.VellowayId, bo.VellowayId}), testing::ElementsAre(bo.VellowayId));

    HubAccounts elsewhere{Data};
    EXPECT_TRUE(elsewhere.Exists(bo.VellowayId));
    Accounts.Delete(bo.VellowayId);
    elsewhere.Forget(bo.VellowayId);
    EXPECT_FALSE(elsewhere.Exists(bo.VellowayId));
    EXPECT_THAT(elsewhere.Existing({bo.VellowayId}), testing::IsEmpty());

    std::string unborn;
    Undone([&] {
        unborn = Accounts.Create("cy@example.org", "Cy", false).VellowayId;
        EXPECT_TRUE(Accounts.Exists(unborn));
    });
    EXPECT_FALSE(Accounts.Exists(unborn));
    EXPECT_THAT(Accounts.Existing({unborn}), testing::IsEmpty());
}

} // namespace
} // namespace Corvanta::Server
