/*
 * Checks channel logging and flag logging by comparing the lines that LogCapture collects with the
 * expected ones. The ChannelLogger fixture is its own settings store and keeps one value whatever
 * the key, so calling Init again with it stands for a restart.
 */
#include "app/logging/LoggingManager.h"
#include "app/logging/M.h"
#include "core/data/OrderedMap.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <thread>

namespace Corvanta {
namespace {

using testing::ElementsAre;

struct ChannelLogger : testing::Test, IStoredSettings {
    ChannelLogger() { M::Init(this); }
    ~ChannelLogger() override { M::Reset(); }

    std::optional<std::string> Get(std::string_view) const override { return Stored; }
    void Set(std::string_view, std::string value) override { Stored = value; }

    std::optional<std::string> Stored;
    LogCapture Log;
};

TEST_F(ChannelLogger, ASwitchedOffParentSilencesAllButProblemsAcrossRestarts) {
    M::LogF("A.B", "number {0}", 1);
    // One line on a dotted channel stores its parent too, both switched on with a 1.
    EXPECT_EQ(Stored, "A.B:1##||##A:1");

    M::EnableChannel("A", false);
    M::Init(this);
    M::Log("A.B", "unheard");
    M::LogError("A.B", "heard");
    M::Log("", "bare");
    // A.B is still stored as 1, yet its parent's 0 silences the plain line; the error passes, and
    // an empty channel prints no brackets.
    EXPECT_THAT(Log.Lines, ElementsAre("[A.B] number 1", "[A.B] heard", "bare"));
    EXPECT_EQ(Stored, "A.B:1##||##A:0##||##:1");
}

TEST_F(ChannelLogger, OtherThreadsLogWithoutTouchingTheSettings) {
    std::jthread([] { M::Log("Worker", "thinking"); }).join();
    EXPECT_THAT(Log.Lines, ElementsAre("[Worker] thinking"));
    EXPECT_FALSE(Stored);
}

TEST(FlagLogger, OnlyErrorsPassASwitchedOffFlag) {
    LogCapture log;
    LoggingManager::Log(LogFlags::Rematch, "unheard");
    LoggingManager::LogError(LogFlags::Rematch, "error");
    LoggingManager::SetFlag(LogFlags::Rematch, true);
    LoggingManager::Log(LogFlags::Rematch, "heard");
    LoggingManager::LogWarning(LogFlags::LobbyCache, "unheard");
    EXPECT_THAT(log.Lines, ElementsAre("Rematch: error", "Rematch: heard"));
}

} // namespace
} // namespace Corvanta
