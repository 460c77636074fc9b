#pragma once

#include "core/Log.h"
#include "core/async/Task.h"

#include <exception>
#include <functional>

/// For code written with callbacks: a task's outcome handed to a pair of them.
namespace Corvanta::VLW::Hub::Extensions::TaskExtensions {

using ErrorAction = std::function<void(std::exception_ptr)>;

template <typename T>
Task<T> AsCompletedTask(T value) {
    return CompletedTask(std::move(value));
}

namespace Detail {

template <typename T>
struct Completion {
    using Action = std::function<void(T)>;
};
template <>
struct Completion<void> {
    using Action = std::function<void()>;
};
template <typename T>
using CompleteAction = typename Completion<T>::Action;

} // namespace Detail

/// Whether the task has ended already or ends later, `onError` gets the failure itself, so that a
/// `HubErrorException` arrives as such: the facade's callers read the hub error from it, and a call that
/// fails at once, such as one refused for want of a session token, would lose its error if that failure
/// came wrapped. A cancelled task gives `OperationCancelledException`. A failure of `onComplete` goes to
/// `onError` too. Either callback may be empty.
template <typename T>
void ToCallbacks(Task<T> task, Detail::CompleteAction<T> onComplete, ErrorAction onError = {}) {
    task.OnDone([task, onComplete = std::move(onComplete), onError = std::move(onError)] {
        std::exception_ptr failure = task.Exception();
        if (task.IsCancelled() && !failure)
            failure = std::make_exception_ptr(OperationCancelledException("The task was cancelled"));
        if (!failure) {
            try {
                if constexpr (std::is_void_v<T>)
                    Invoke(onComplete);
                else if (onComplete)
                    onComplete(task.Result());
                return;
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (onError)
            Log::Catching([&] { onError(failure); }); // Nobody waits on this: a failure here is only logged.
    });
}

inline void ToCallbacks(Task<> task, std::function<void()> onComplete, ErrorAction onError = {}) {
    ToCallbacks<void>(std::move(task), std::move(onComplete), std::move(onError));
}

} // namespace Corvanta::VLW::Hub::Extensions::TaskExtensions

namespace Corvanta {
namespace TaskExtensions = VLW::Hub::Extensions::TaskExtensions;
}
