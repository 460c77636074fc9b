#pragma once

#include "core/time/Clock.h"

namespace Corvanta {

/// When a forced move that was not taken may go out again. The service takes a seat's forced move only
/// once the seat's time has run out by its own clock, which this device's may run ahead of, and answers an
/// earlier one as a move already made: sent again at every frame, it would be refused a thousand times
/// before the service's clock got there.
class ForcedMoveRetry {
public:
    static constexpr TimeSpan kPause = TimeSpan::FromSeconds(1);

    bool IsDue() const { return Clock::SinceStartup() >= m_NotBefore; }
    void Refused() { m_NotBefore = Clock::SinceStartup() + kPause; }

private:
    TimeSpan m_NotBefore;
};

} // namespace Corvanta
