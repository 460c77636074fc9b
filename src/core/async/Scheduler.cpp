/*
 * Keeps three queues (posted actions, frame waits and end-of-frame waits) and empties or polls
 * each at its own step of the frame. Only the posted queue has a lock, since other threads may add
 * to it. Each step takes its queue out before running anything, so code that it runs may add
 * entries, which then wait for that step's next run.
 */
#include "core/async/Scheduler.h"

#include "core/Log.h"
#include "core/time/Clock.h"

#include <atomic>
#include <mutex>

namespace Corvanta {
namespace {

struct FrameWait {
    Promise<> Done;
    std::function<bool()> IsOver;
};

std::mutex s_PostedMutex;
std::vector<Action> s_Posted;
std::vector<FrameWait> s_FrameWaits;
std::vector<Promise<>> s_EndOfFrameWaits;
std::atomic<int> s_PendingWork = 0;

std::vector<Action> TakePosted() {
    const std::scoped_lock lock(s_PostedMutex);
    return std::exchange(s_Posted, {});
}

// An exception from the condition ends the wait with it, so one failing condition does not keep
// the others from being polled.
void Poll(const FrameWait& wait) {
    try {
        if (!wait.Done.IsDone() && wait.IsOver())
            wait.Done.SetResult();
    } catch (...) {
        wait.Done.SetException(std::current_exception());
    }
}

} // namespace

void Scheduler::Post(Action action) {
    const std::scoped_lock lock(s_PostedMutex);
    s_Posted.push_back(std::move(action));
}

void Scheduler::AddFrameWait(Promise<> promise, std::function<bool()> isOver) {
    s_FrameWaits.push_back({std::move(promise), std::move(isOver)});
}

void Scheduler::AddEndOfFrameWait(Promise<> promise) {
    s_EndOfFrameWaits.push_back(std::move(promise));
}

void Scheduler::RunPosted() {
    for (const auto& action : TakePosted())
        Log::Catching(action);
}

void Scheduler::RunFrameWaits() {
    auto waits = std::exchange(s_FrameWaits, {});
    for (const auto& wait : waits)
        Poll(wait);
    std::erase_if(waits, [](const FrameWait& wait) { return wait.Done.IsDone(); });
    // Older waits go back in front of those added during polling, which keeps the order of
    // arrival.
    s_FrameWaits.insert(s_FrameWaits.begin(), std::move_iterator(waits.begin()),
                        std::move_iterator(waits.end()));
}

void Scheduler::RunEndOfFrameWaits() {
    for (const auto& promise : std::exchange(s_EndOfFrameWaits, {}))
        promise.SetResult();
}

void Scheduler::RunFrame(TimeSpan length) {
    // The clocks move first, so that waits polled below see the new time.
    Clock::Advance(length);
    Time::BeginFrame(length);
    RunPosted();
    RunFrameWaits();
    RunEndOfFrameWaits();
}

void Scheduler::Reset() {
    Detail::DefaultOwner().StopAllTasks();
    s_FrameWaits.clear();
    s_EndOfFrameWaits.clear();
    // Comes last, because stopping the tasks above may post their continuations.
    TakePosted();
}

PendingWork::PendingWork() {
    ++s_PendingWork;
}

PendingWork::~PendingWork() {
    --s_PendingWork;
}

bool PendingWork::Exists() {
    return s_PendingWork > 0;
}

} // namespace Corvanta
