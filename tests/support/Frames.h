#pragma once

#include "core/async/Scheduler.h"

namespace Corvanta {

/// Frames for tests that need no engine: they step the clocks and resume waiting tasks.
inline void RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        Scheduler::RunFrame(TimeSpan::FromSeconds(1.0 / 60));
}

inline void RunSeconds(double seconds) {
    RunFrames(int(seconds * 60 + 0.5));
}

} // namespace Corvanta
