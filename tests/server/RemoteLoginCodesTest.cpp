#include "server/hub/RemoteLoginCodes.h"

#include "core/time/Clock.h"
#include "support/server/OpenGroupStore.h"

#include <gmock/gmock.h>

#include <deque>

namespace Corvanta {
namespace {

/// Codes drawn from a script, in a database whose writes stay in one open group, on each engine.
struct RemoteLoginCodes : testing::TestWithParam<std::string> {
    OpenGroupStore Store{GetParam()};
    Server::Database& Database = Store.Database;
    std::deque<std::string> Script;
    Server::RemoteLoginCodes Codes{Database, [this](int length) {
                                       EXPECT_EQ(length, 6);
                                       EXPECT_FALSE(Script.empty());
                                       std::string code = Script.empty() ? "ZZZZZZ" : Script.front();
                                       if (!Script.empty())
                                           Script.pop_front();
                                       return code;
                                   }};

    std::string Issue(const std::string& installation) { return Codes.Issue(installation).LoginCode; }

    /// The installations whose codes are stored, whether they have run out or not.
    std::vector<std::string> Stored() {
        return Database.Read("SELECT installation_id FROM hub_remote_codes ORDER BY installation_id");
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, RemoteLoginCodes, testing::Values("sqlite", "postgresql"),
                         [](const auto& engine) { return engine.param; });

TEST_P(RemoteLoginCodes, ACodeIsNeverOneStillValidNorOneThatSpellsARudeWord) {
    Script = {"ABC234"};
    EXPECT_EQ(Issue("first"), "ABC234");

    // Another installation's valid code, the installation's own valid code, and rude ones are drawn again.
    Script = {"ABC234", "XFUCKX", "2TWAT3", "cunt22", "HJK789"};
    EXPECT_EQ(Issue("second"), "HJK789");
    Script = {"HJK789", "ABC234", "SLUT99", "ARSE22", "MNP456"};
    EXPECT_EQ(Issue("first"), "MNP456");
    EXPECT_TRUE(Script.empty());
    EXPECT_FALSE(Codes.Exists("ABC234")) << "replaced by the installation's new code";
    EXPECT_TRUE(Codes.Exists("HJK789"));

    // Once a code is no longer valid, it may come round again.
    Clock::Advance(TimeSpan::FromMinutes(11));
    Script = {"HJK789"};
    EXPECT_EQ(Issue("third"), "HJK789");
}

// Each new code takes the two oldest that have run out with it, so that a busy minute's codes go as they
// came and not all at once in the sweep; a code that is still valid stays, however old.
TEST_P(RemoteLoginCodes, CodesThatRunOutGoTwoWithEachNewCodeAndTheSweepTakesTheRest) {
    for (const char* installation : {"a", "b", "c", "d"}) {
        Script = {std::string("AAAA2") + char(std::toupper(installation[0]))};
        Issue(installation);
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
    Clock::Advance(TimeSpan::FromMinutes(5));
    Script = {"EEEEEE"};
    Issue("e");
    Clock::Advance(TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(30)); // a to d have run out
    EXPECT_THAT(Stored(), testing::ElementsAre("a", "b", "c", "d", "e"));

    Script = {"FFFFFF"};
    Issue("f");
    EXPECT_THAT(Stored(), testing::ElementsAre("c", "d", "e", "f")) << "the two oldest went";
    Script = {"GGGGGG"};
    Issue("g");
    EXPECT_THAT(Stored(), testing::ElementsAre("e", "f", "g")) << "e is valid still";
    EXPECT_TRUE(Codes.Exists("EEEEEE"));

    Clock::Advance(TimeSpan::FromMinutes(6)); // e has run out too
    EXPECT_FALSE(Codes.Exists("EEEEEE"));
    Codes.Sweep();
    EXPECT_THAT(Stored(), testing::ElementsAre("f", "g"));
}

// A code that has run out may be drawn again for another installation: it is then that installation's
// alone, with nobody's account in it, even if the first had been given one and never claimed it.
TEST_P(RemoteLoginCodes, ACodeThatRanOutAndCameRoundAgainBelongsToItsNewInstallationOnly) {
    Script = {"ABC234"};
    Issue("first");
    EXPECT_TRUE(Codes.Attach("ABC234", "ada"));
    Clock::Advance(TimeSpan::FromMinutes(11));
    EXPECT_FALSE(Codes.Exists("ABC234"));
    EXPECT_EQ(Codes.Claim("ABC234", "first"), std::nullopt) << "run out";

    Script = {"ABC234"};
    EXPECT_EQ(Issue("second"), "ABC234");
    EXPECT_TRUE(Codes.Exists("abc234"));
    EXPECT_EQ(Codes.Claim("ABC234", "second"), std::nullopt) << "nobody has entered it since";
    EXPECT_EQ(Codes.Claim("ABC234", "first"), std::nullopt);
    EXPECT_TRUE(Codes.Attach("ABC234", "bob"));
    EXPECT_EQ(Codes.Claim("ABC234", "first"), std::nullopt);
    EXPECT_EQ(Codes.Claim("ABC234", "second"), "bob");
    EXPECT_EQ(Codes.Claim("ABC234", "second"), std::nullopt) << "only once";
    EXPECT_THAT(Stored(), testing::ElementsAre());
}

} // namespace
} // namespace Corvanta
