/*
 * Runs the test program with a listener that puts process-wide state back to the same start before
 * each test and resets the scheduler after it.
 */
#include "app/logging/LoggingManager.h"
#include "app/logging/M.h"
#include "app/switches/Edition.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/async/Scheduler.h"
#include "core/time/Clock.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Corvanta {
namespace {

/// Every test starts alike: the companion edition, a held clock, seeded chance and no waiting tasks.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Edition::SetCurrent(Edition::Companion());
        // Only the variable's presence counts, so even an empty value turns logging on.
        Log::SetEnabled(std::getenv("CORVANTA_TEST_LOG") != nullptr);
        M::Init();
        LoggingManager::Init();
        Random::Seed(1);
        Time::Reset();
        Clock::SetHeld(true);
        Clock::SetUtcNow(DateTime::FromDate(2026, 6, 1, 12));
    }

    // Called once the fixture is destroyed, so the reset also covers tasks left by its teardown.
    void OnTestEnd(const testing::TestInfo&) override { Scheduler::Reset(); }
};

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new Corvanta::FreshStart);
    return RUN_ALL_TESTS();
}
