#pragma once

#include "core/async/TaskState.h"

#include <coroutine>
#include <optional>
#include <variant>

namespace Corvanta {

/// The result of work that may take more than a frame. Main thread only.
///
/// A coroutine starts at once and runs to its first real wait; awaiting a finished task does not
/// suspend. A task is a shared handle: it keeps its result for any number of awaiters, and the work
/// goes on if the handle is dropped. A failure that nobody looked at is logged.
///
/// A coroutine belongs to the `TaskOwner` that it is a method of, or that is its first parameter.
/// Its other parameters are values, and it is never a capturing lambda; the compiler checks both.
template <typename T = void>
class Task {
public:
    using State = Detail::ResultState<T>;

    /// No task: it counts as cancelled, so `IsRunning` is false and `Stop` does nothing.
    Task() : m_State(std::make_shared<State>()) { m_State->Stop(); }
    explicit Task(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    bool IsRunning() const { return !IsDone(); }
    bool IsDone() const { return m_State->Status() != TaskStatus::Running; }
    bool IsSucceeded() const { return m_State->Status() == TaskStatus::Succeeded; }
    bool IsFailed() const { return m_State->Status() == TaskStatus::Failed; }
    bool IsCancelled() const { return m_State->Status() == TaskStatus::Cancelled; }

    /// What a finished task returned, or what it threw, thrown again.
    T Result() const {
        m_State->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *m_State->Value;
    }

    /// Null unless the task failed or was cancelled.
    std::exception_ptr Exception() const { return m_State->ObserveException(); }

    /// Cancels the task where it waits, together with the tasks of the same owner that only it waits for.
    void Stop() const { m_State->Stop(); }

    /// Calls `action` when the task ends, however it ends; at once if it already has.
    void OnDone(Action action) const { m_State->OnDone(std::move(action)); }

    const std::shared_ptr<State>& SharedState() const { return m_State; }

private:
    std::shared_ptr<State> m_State;
};

/// The producing end of a task that no coroutine stands behind. Copies share one task.
/// The first outcome holds, and awaiters resume before the call that sets it returns.
template <typename T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(m_State); }
    bool IsDone() const { return m_State->Status() != TaskStatus::Running; }

    void SetResult(Detail::Stored<T> value = {}) const {
        if (IsDone())
            return;
        m_State->Value.emplace(std::move(value));
        m_State->Finish(nullptr);
    }

    void SetException(std::exception_ptr exception) const { m_State->Finish(exception); }
    void SetException(const std::derived_from<std::exception> auto& exception) const {
        SetException(std::make_exception_ptr(exception));
    }
    void SetCancelled() const { SetException(OperationCancelledException()); }

private:
    std::shared_ptr<Detail::ResultState<T>> m_State = std::make_shared<Detail::ResultState<T>>();
};

inline Task<> CompletedTask() {
    const Promise<> promise;
    promise.SetResult();
    return promise.GetTask();
}

template <typename T>
Task<T> CompletedTask(T value) {
    const Promise<T> promise;
    promise.SetResult(std::move(value));
    return promise.GetTask();
}

template <typename T = void>
Task<T> FailedTask(const auto& exception) {
    const Promise<T> promise;
    promise.SetException(exception);
    return promise.GetTask();
}

namespace Detail {

template <typename T>
struct Awaiter {
    Task<T> Awaited;
    TaskState& Awaiting;

    bool await_ready() const { return Awaited.IsDone() && !Awaiting.IsStopRequested(); }
    void await_suspend(std::coroutine_handle<>) const { Awaiting.SuspendOn(Awaited.SharedState()); }
    T await_resume() const { return Awaited.Result(); }
};

struct FinalAwaiter {
    TaskState& Finished;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept { Finished.EndCoroutine(); }
    void await_resume() const noexcept {}
};

template <typename T>
struct CoroutineBase {
    std::shared_ptr<ResultState<T>> State = std::make_shared<ResultState<T>>();

    std::suspend_never initial_suspend() const { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {*State}; }
    void unhandled_exception() const { State->HoldException(std::current_exception()); }

    template <typename U>
    Awaiter<U> await_transform(Task<U> task) const {
        return {std::move(task), *State};
    }
};

template <typename T>
struct CoroutineResult : CoroutineBase<T> {
    void return_value(T value) const { this->State->Value.emplace(std::move(value)); }
};

template <>
struct CoroutineResult<void> : CoroutineBase<void> {
    void return_void() const {}
};

template <typename Param>
concept OwnerParam = std::is_reference_v<Param> && std::derived_from<std::remove_cvref_t<Param>, TaskOwner>;

template <typename Param>
concept ValueParam = !std::is_same_v<Param, std::string_view> &&
                     (!std::is_reference_v<Param> || std::is_empty_v<std::remove_cvref_t<Param>>);

template <typename T, typename First = int, typename... Rest>
struct Coroutine : CoroutineResult<T> {
    static_assert(OwnerParam<First> || ValueParam<First>,
                  "A coroutine is a method of a TaskOwner, or takes one first, or takes values only");
    static_assert((ValueParam<Rest> && ...), "A coroutine takes its parameters by value");

    const TaskOwner* Owner = nullptr;

    Coroutine() = default;
    Coroutine(const TaskOwner& owner, const auto&...)
        requires OwnerParam<First>
        : Owner(&owner) {}

    Task<T> get_return_object() {
        this->State->BeginCoroutine(std::coroutine_handle<Coroutine>::from_promise(*this), Owner);
        return Task<T>(this->State);
    }
};

} // namespace Detail
} // namespace Corvanta

template <typename T, typename... Params>
struct std::coroutine_traits<Corvanta::Task<T>, Params...> {
    using promise_type = Corvanta::Detail::Coroutine<T, Params...>;
};
