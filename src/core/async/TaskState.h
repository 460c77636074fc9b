#pragma once

#include "core/Event.h"
#include "core/Tracked.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Corvanta {

enum class TaskStatus { Running, Succeeded, Failed, Cancelled };

/// What awaiting a cancelled task throws. A coroutine that lets it pass is cancelled in turn, quietly.
class OperationCancelledException : public std::runtime_error {
public:
    OperationCancelledException() : std::runtime_error("The operation was cancelled") {}
    explicit OperationCancelledException(const std::string& message) : std::runtime_error(message) {}
};

namespace Detail {
class TaskState;
}

/// Base of every class that has coroutines. They never resume after their owner is gone: they are
/// destroyed with it, and whoever awaits them sees a cancellation.
class TaskOwner : public Tracked {
public:
    ~TaskOwner() override { StopAllTasks(); }

    void Retire() override;
    void StopAllTasks() const;

private:
    friend class Detail::TaskState;
    mutable std::vector<Detail::TaskState*> m_Tasks;
};

namespace Detail {

/// The owner of the coroutines that name none.
TaskOwner& DefaultOwner();

/// What a task's handles share, apart from the result. A running coroutine keeps it alive.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    TaskStatus Status() const { return m_Status; }
    void ThrowUnlessSucceeded();
    std::exception_ptr ObserveException();
    void OnDone(Action action);

    /// Ends the task and resumes its awaiters. No exception means success.
    void Finish(std::exception_ptr exception);
    void Stop();

    // The coroutine's side.
    void BeginCoroutine(std::coroutine_handle<> coroutine, const TaskOwner* owner);
    void SuspendOn(std::shared_ptr<TaskState> awaited);
    void HoldException(std::exception_ptr exception) { m_Exception = exception; }
    void EndCoroutine();
    bool IsStopRequested() const { return m_IsStopRequested; }

private:
    void Resume();
    void LeaveOwner();
    void DestroyCoroutine();
    void RunContinuations();

    TaskStatus m_Status = TaskStatus::Running;
    std::exception_ptr m_Exception;
    bool m_IsExceptionObserved = false;
    std::vector<Action> m_Continuations;

    std::coroutine_handle<> m_Coroutine;
    const TaskOwner* m_Owner = nullptr;
    std::shared_ptr<TaskState> m_Awaited; ///< Null while the coroutine is on the stack.
    bool m_IsStopRequested = false;
};

template <typename T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct ResultState : TaskState {
    std::optional<Stored<T>> Value;
};

} // namespace Detail
} // namespace Corvanta
