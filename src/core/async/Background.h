#pragma once

#include "core/async/Scheduler.h"

#include <thread>

namespace Corvanta {

/// Runs `work` on a thread of its own, and ends on the main thread with what it returned or threw.
/// The work must own all that it touches: it goes on even if the caller is gone.
template <typename Work, typename Result = std::invoke_result_t<Work&>>
Task<Result> RunInBackground(Work work) {
    struct Job {
        Work Function;
        Promise<Result> Outcome;
        std::optional<Result> Value;
        std::exception_ptr Failure;
        PendingWork Pending;
    };
    std::shared_ptr<Job> job(new Job{std::move(work)});
    const Task<Result> task = job->Outcome.GetTask();

    std::thread([job = std::move(job)]() mutable {
        try {
            job->Value.emplace(job->Function());
        } catch (...) {
            job->Failure = std::current_exception();
        }
        // The job moves on, so that its promise dies on the main thread.
        Scheduler::Post([job = std::move(job)] {
            if (job->Failure)
                job->Outcome.SetException(job->Failure);
            else
                job->Outcome.SetResult(std::move(*job->Value));
        });
    }).detach();
    return task;
}

} // namespace Corvanta
