#pragma once

#include "core/async/Task.h"
#include "core/time/DateTime.h"

namespace Corvanta {

/// Resumes waiting tasks at their place in the frame. The engine drives it; a program without the
/// engine calls `RunFrame`.
namespace Scheduler {

/// Has the main thread run `action` early in the next frame. Any thread may call this.
void Post(Action action);

void AddFrameWait(Promise<> promise, std::function<bool()> isOver);
void AddEndOfFrameWait(Promise<> promise);

// The steps of a frame, in order.
void RunPosted();
void RunFrameWaits();
void RunEndOfFrameWaits();

/// A whole frame of the given length. The real clock is moved on by as much.
void RunFrame(TimeSpan length);

/// Drops every wait, and every coroutine that has no owner of its own.
void Reset();

} // namespace Scheduler

/// Marks work outside the frame loop, such as a request or a computer player's decision, for as long
/// as it lives. Whoever steps the clock by hand waits for it, so that stepping causes no false time-out.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();

    static bool Exists();
};

} // namespace Corvanta
