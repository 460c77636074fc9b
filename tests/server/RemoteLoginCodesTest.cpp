#include "server/hub/RemoteLoginCodes.h"

#include "core/time/Clock.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <deque>

namespace Corvanta {
namespace {

/// Codes drawn from a script, in a database whose writes stay in one open group.
struct RemoteLoginCodes : testing::Test {
    TemporaryFolder Folder;
    // Left to pile up, from the test and the syncing thread.
    std::mutex DeferredMutex;
    std::vector<std::function<void()>> Deferred;
    Server::Database Database{Folder.Path / "test.sqlite", [this](std::function<void()> action) {
                                  const std::scoped_lock lock(DeferredMutex);
                                  Deferred.push_back(std::move(action));
                              }};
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
};

TEST_F(RemoteLoginCodes, ACodeIsNeverOneStillValidNorOneThatSpellsARudeWord) {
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

} // namespace
} // namespace Corvanta
