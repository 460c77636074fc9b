/*
 * Carries a task from start to end. BeginCoroutine enters it in its owner's list, SuspendOn and
 * Resume alternate at each wait, and EndCoroutine or Stop takes it off the list and destroys the
 * coroutine frame. The first outcome holds: once the status has left Running, Finish and Stop do
 * nothing. Finish runs the continuations before it returns, while Stop posts them to the
 * scheduler.
 */
#include "core/async/TaskState.h"

#include "core/Log.h"
#include "core/async/Scheduler.h"

namespace Corvanta {
namespace {

TaskStatus OutcomeOf(std::exception_ptr exception) {
    try {
        if (exception)
            std::rethrow_exception(exception);
        return TaskStatus::Succeeded;
    } catch (const OperationCancelledException&) {
        return TaskStatus::Cancelled;
    } catch (...) {
        return TaskStatus::Failed;
    }
}

void RunAll(const std::vector<Action>& continuations) {
    for (const auto& continuation : continuations)
        Log::Catching(continuation);
}

} // namespace

void TaskOwner::Retire() {
    Tracked::Retire();
    StopAllTasks();
}

void TaskOwner::StopAllTasks() const {
    // Stop takes the task off this list, and perhaps others that it awaited, so the list is read
    // afresh each time round.
    while (!m_Tasks.empty())
        m_Tasks.back()->Stop();
}

namespace Detail {

TaskOwner& DefaultOwner() {
    // Never deleted, so it is still there for tasks that end during static destruction.
    static auto* owner = new TaskOwner;
    return *owner;
}

TaskState::~TaskState() {
    if (m_Status == TaskStatus::Failed && !m_IsExceptionObserved)
        Log::Error("A task failed and nobody awaited it: " + MessageOf(m_Exception));
}

void TaskState::ThrowUnlessSucceeded() {
    if (m_Status == TaskStatus::Running)
        throw std::logic_error("The task has not finished");
    if (const auto exception = ObserveException())
        std::rethrow_exception(exception);
}

std::exception_ptr TaskState::ObserveException() {
    if (m_Status == TaskStatus::Running)
        return nullptr;
    // Keeps the destructor from logging the failure. Asking while the task still runs does not
    // count as looking.
    m_IsExceptionObserved = true;
    if (m_Status == TaskStatus::Cancelled && !m_Exception)
        return std::make_exception_ptr(OperationCancelledException());
    return m_Exception;
}

void TaskState::OnDone(Action action) {
    if (m_Status == TaskStatus::Running)
        m_Continuations.push_back(std::move(action));
    else
        action();
}

void TaskState::Finish(std::exception_ptr exception) {
    if (m_Status != TaskStatus::Running)
        return;
    m_Exception = exception;
    m_Status = OutcomeOf(exception);
    RunContinuations();
}

void TaskState::Stop() {
    if (m_Status != TaskStatus::Running)
        return;
    // Destroying the frame drops its reference to this state, which may be the last one.
    const auto self = shared_from_this();
    const auto awaited = std::exchange(m_Awaited, nullptr);
    // If A and B both await C, C has two continuations, and stopping A leaves C running. A
    // promise's state has no owner, so it is not stopped here either.
    if (awaited && awaited->m_Owner == m_Owner && awaited->m_Continuations.size() == 1)
        awaited->Stop();

    m_Status = TaskStatus::Cancelled;
    m_IsStopRequested = true;
    LeaveOwner();
    // A coroutine that is on the stack runs on to its next wait, and is destroyed there.
    if (awaited)
        DestroyCoroutine();
    // Often called from a destructor, which is no place to run other people's code. The continuations go
    // with the post, so that one dropped unrun, as at shut-down, frees them and any handle of this task
    // that they hold.
    if (!m_Continuations.empty())
        Scheduler::Post(
            [self, continuations = std::exchange(m_Continuations, {})] { RunAll(continuations); });
}

void TaskState::BeginCoroutine(std::coroutine_handle<> coroutine, const TaskOwner* owner) {
    m_Coroutine = coroutine;
    m_Owner = owner ? owner : &DefaultOwner();
    m_Owner->m_Tasks.push_back(this);
}

void TaskState::SuspendOn(std::shared_ptr<TaskState> awaited) {
    const auto self = shared_from_this();
    // Reached when Stop was called while the coroutine was on the stack: it ends here in place of
    // waiting.
    if (m_IsStopRequested)
        return DestroyCoroutine();
    m_Awaited = awaited;
    // The handle is weak because this task may be stopped and freed before the awaited one ends.
    awaited->OnDone([weak = weak_from_this()] {
        if (const auto state = weak.lock())
            state->Resume();
    });
}

void TaskState::EndCoroutine() {
    const auto self = shared_from_this();
    LeaveOwner();
    // The frame goes before Finish, so the coroutine's parameters are destroyed by the time
    // awaiters resume.
    DestroyCoroutine();
    Finish(m_Exception);
}

void TaskState::Resume() {
    // Null means that the task was stopped after it began to wait, and its frame is already gone.
    if (std::exchange(m_Awaited, nullptr))
        m_Coroutine.resume();
}

void TaskState::LeaveOwner() {
    if (const auto* owner = std::exchange(m_Owner, nullptr))
        std::erase(owner->m_Tasks, this);
}

void TaskState::DestroyCoroutine() {
    std::exchange(m_Coroutine, nullptr).destroy();
}

void TaskState::RunContinuations() {
    // A continuation may drop the last handle to this task.
    const auto self = shared_from_this();
    RunAll(std::exchange(m_Continuations, {}));
}

} // namespace Detail
} // namespace Corvanta
