/*
 * Builds waits from promises that the scheduler finishes when a condition holds, or that a token
 * cancels, whichever comes first. Only WhenAll is a coroutine here.
 */
#include "core/async/Wait.h"

#include "core/async/Scheduler.h"
#include "core/time/Clock.h"

namespace Corvanta {
namespace {

Task<> WaitInLaterFrames(std::function<bool()> isOver, const CancellationToken& token) {
    const Promise<> promise;
    // Weak, so that a token which outlives many waits does not keep their states alive.
    token.OnCancelled([wait = std::weak_ptr(promise.GetTask().SharedState())] {
        if (const auto state = wait.lock())
            state->Finish(std::make_exception_ptr(OperationCancelledException()));
    });
    Scheduler::AddFrameWait(promise, [frame = Time::FrameCount(), isOver = std::move(isOver)] {
        // A wait made when the count is 7 is not asked before the count is 8, even if this frame's
        // waits are still to be polled.
        return Time::FrameCount() > frame && isOver();
    });
    return promise.GetTask();
}

} // namespace

Task<> NextFrame() {
    return WaitInLaterFrames([] { return true; }, {});
}

Task<> EndOfFrame() {
    const Promise<> promise;
    Scheduler::AddEndOfFrameWait(promise);
    return promise.GetTask();
}

Task<> WaitForSeconds(float seconds, CancellationToken token) {
    const auto end = Time::SinceStartup() + TimeSpan::FromSeconds(seconds);
    return WaitInLaterFrames([end] { return Time::SinceStartup() >= end; }, token);
}

Task<> Delay(TimeSpan duration, CancellationToken token) {
    const auto end = Clock::SinceStartup() + duration;
    return WaitInLaterFrames([end] { return Clock::SinceStartup() >= end; }, token);
}

Task<> WaitUntil(const Tracked* asker, std::function<bool()> condition, CancellationToken token) {
    if (condition())
        return CompletedTask();
    return WaitInLaterFrames(
        [asker = Weak(asker), condition = std::move(condition)] {
            // A null asker counts as gone, so unless the condition held at the first asking, the
            // wait ends as cancelled.
            if (!asker)
                throw OperationCancelledException();
            return condition();
        },
        token);
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const auto& task : tasks) {
        // WhenAny ends normally even if the task failed, so one failure does not cut the loop
        // short.
        co_await WhenAny(task);
        // A cancellation counts as a failure too. Failures after the first are not looked at here.
        if (!firstFailure)
            firstFailure = task.Exception();
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace Corvanta
