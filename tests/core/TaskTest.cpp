/*
 * Checks coroutine tasks that belong to an owner, and the waits that finish as frames are run.
 * Worker supplies the coroutines: some pass on a result, one counts frames without end and one
 * runs an action between two awaits. The tests drive them with promises, stops and RunFrames, then
 * look at the task's state, the counters and the captured log.
 */
#include "core/ScopeExit.h"
#include "core/async/Scheduler.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

struct Worker : TaskOwner {
    Task<int> Double(Task<int> input) { co_return 2 * co_await input; }

    Task<> Count(int* frames, bool* isUnwound) {
        // Runs when the coroutine frame is destroyed. The loop below has no exit, so this flag is
        // how a test sees that a stopped Count was really unwound.
        const ScopeExit unwinding([=] { *isUnwound = true; });
        for (;; ++*frames)
            co_await NextFrame();
    }

    Task<> Await(Task<> task) { co_await task; }

    Task<> Run(Action action, bool* hasGoneOn) {
        // Puts the action off to a later frame, so the caller already holds the task when the
        // action destroys its owner.
        co_await NextFrame();
        action();
        // Awaiting a finished task costs no frame, yet it must still notice that the owner has
        // died; otherwise the next line would run.
        co_await CompletedTask();
        *hasGoneOn = true;
    }
};

TEST(Task, AwaitingAFinishedTaskCostsNoFrame) {
    Worker worker;
    // No frame is run here, so 3 must pass through both doublings at once: 3, 6, 12.
    EXPECT_EQ(worker.Double(worker.Double(CompletedTask(3))).Result(), 12);
}

TEST(Task, EveryAwaiterGetsTheResultOrTheTypedException) {
    Worker worker;
    const Promise<int> good, bad;
    const auto both = WhenAll(std::vector{worker.Double(good.GetTask()), worker.Double(good.GetTask())});
    const auto mixed = WhenAll(worker.Double(bad.GetTask()), good.GetTask());

    bad.SetException(std::out_of_range("no"));
    // One part has already failed, but WhenAll waits for the rest before it reports the exception.
    EXPECT_TRUE(mixed.IsRunning());
    good.SetResult(4);
    // A second result is ignored: both awaiters give 2 * 4 = 8, not 10.
    good.SetResult(5);
    EXPECT_EQ(both.Result(), (std::vector{8, 8}));
    EXPECT_THROW(mixed.Result(), std::out_of_range);
}

TEST(Task, NeverResumesAfterItsOwnerDies) {
    LogCapture log;
    Worker survivor;
    auto doomed = std::make_unique<Worker>();
    int frames = 0;
    bool isUnwound = false;
    const auto awaiter = survivor.Await(doomed->Count(&frames, &isUnwound));

    RunFrames(2);
    doomed.reset();
    EXPECT_TRUE(isUnwound);
    RunFrames(2);
    // Two frames were counted before the owner died, and the two run afterwards add none.
    EXPECT_EQ(frames, 2);
    EXPECT_TRUE(awaiter.IsCancelled());
    EXPECT_THAT(log.Lines, testing::IsEmpty());
}

TEST(Task, OneThatDestroysItsOwnerEndsAtItsNextAwait) {
    auto worker = std::make_unique<Worker>();
    bool hasGoneOn = false;
    const auto task = worker->Run([&] { worker.reset(); }, &hasGoneOn);
    RunFrames(2);
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_FALSE(hasGoneOn);
}

TEST(Task, StoppingReachesItsOwnStepsButNotAnotherOwnersWork) {
    Worker worker, other;
    int frames = 0;
    bool isOwnUnwound = false, isOthersUnwound = false;
    worker.Await(worker.Count(&frames, &isOwnUnwound)).Stop();
    // Stopping the awaiter ends the wait but not the Count that belongs to other, so that one
    // alone brings frames to 3.
    worker.Await(other.Count(&frames, &isOthersUnwound)).Stop();
    RunFrames(3);
    EXPECT_TRUE(isOwnUnwound);
    EXPECT_FALSE(isOthersUnwound);
    EXPECT_EQ(frames, 3);
    // The workers are declared before the counter and flags, so they are destroyed after them.
    // Stopping here lets Count's scope exit write its flag while it still exists.
    other.StopAllTasks();
}

// A continuation that holds its own task keeps the task alive until it runs: a stop posts it to the
// next frame, and a post dropped unrun must still let both go.
TEST(Task, AStopsContinuationsRunOnceInTheNextFrameOrAreFreedWithTheirDroppedPost) {
    Worker worker;
    int frames = 0, runs = 0;
    bool isUnwound = false;
    const auto stopHeldByItsContinuation = [&] {
        const auto task = worker.Count(&frames, &isUnwound);
        // The two amounts tell the outcomes apart: one run after a cancel adds 1, a run in any
        // other state adds 100.
        task.OnDone([task, &runs] { runs += task.IsCancelled() ? 1 : 100; });
        task.Stop();
        return std::weak_ptr(task.SharedState());
    };

    const auto ran = stopHeldByItsContinuation();
    EXPECT_EQ(runs, 0);
    RunFrames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ran.expired());

    const auto dropped = stopHeldByItsContinuation();
    Scheduler::Reset();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dropped.expired());
}

TEST(Task, AFailureNobodyAwaitsIsLoggedOnce) {
    LogCapture log;
    Worker worker;
    // The failure passes through two nested awaits, and still just one error may be logged.
    worker.Await(worker.Await(FailedTask(std::runtime_error("derailed"))));
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr("derailed")));
}

TEST(Wait, OnlyGameTimeFollowsTheScale) {
    // At scale 2 a game second takes half a real one: the scaled wait ends on frame 30 and the
    // real one on frame 60.
    Time::SetScale(2);
    const auto scaled = WaitForSeconds(1), real = Delay(TimeSpan::FromSeconds(1));
    RunFrames(29);
    EXPECT_TRUE(scaled.IsRunning());
    RunFrames(1);
    EXPECT_TRUE(scaled.IsSucceeded());
    RunFrames(29);
    EXPECT_TRUE(real.IsRunning());
    RunFrames(1);
    EXPECT_TRUE(real.IsSucceeded());
}

TEST(Wait, CancellationEndsItAtOnceAndADeadAskerIsNotAsked) {
    const CancellationSource source;
    const auto delay = Delay(TimeSpan::Max(), source.Token());
    source.Cancel();
    EXPECT_TRUE(delay.IsCancelled());

    auto asker = std::make_unique<Worker>();
    int questions = 0;
    const auto wait = WaitUntil(asker.get(), [&] { return ++questions > 5; });
    asker.reset();
    RunFrames(1);
    EXPECT_TRUE(wait.IsCancelled());
    // The single question was asked as the wait began; after the asker's death the frame cancels
    // the wait without asking again.
    EXPECT_EQ(questions, 1);
}

} // namespace
} // namespace Corvanta
