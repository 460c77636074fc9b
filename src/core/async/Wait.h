#pragma once

#include "core/async/Cancellation.h"
#include "core/async/Task.h"
#include "core/time/DateTime.h"

#include <vector>

// The things a coroutine can wait for. A cancelled token ends a wait at once, with
// `OperationCancelledException`.

namespace Corvanta {

/// Ends after the updates of the next frame.
Task<> NextFrame();

/// Ends after the late updates of this frame, or of the next if they are over.
Task<> EndOfFrame();

/// Waits in game time, which follows the time scale; always at least until the next frame.
Task<> WaitForSeconds(float seconds, CancellationToken token = {});

/// Waits in real time; always at least until the next frame.
Task<> Delay(TimeSpan duration, CancellationToken token = {});

/// Asks now and then once a frame. `condition` is dropped unasked once `asker` is gone.
Task<> WaitUntil(const Tracked* asker, std::function<bool()> condition, CancellationToken token = {});

/// Ends when all have ended, and then fails with the first failure in the list, if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

template <typename... Results>
Task<> WhenAll(Task<Results>... tasks);

/// Ends with the position of the first to end, however it ended. The others run on.
template <typename... Results>
Task<int> WhenAny(const Task<Results>&... tasks) {
    const Promise<int> first;
    int count = 0;
    (tasks.OnDone([first, index = count++] { first.SetResult(index); }), ...);
    return first.GetTask();
}

template <typename T>
Task<> WithoutResult(Task<T> task) {
    co_await task;
}

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<Task<>> endings;
    for (const auto& task : tasks)
        endings.push_back(WithoutResult(task));
    co_await WhenAll(endings);

    std::vector<T> results;
    for (const auto& task : tasks)
        results.push_back(task.Result());
    co_return results;
}

template <typename... Results>
Task<> WhenAll(Task<Results>... tasks) {
    return WhenAll(std::vector<Task<>>{WithoutResult(tasks)...});
}

} // namespace Corvanta
