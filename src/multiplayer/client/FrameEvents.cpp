#include "multiplayer/client/FrameEvents.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"

namespace Corvanta::Plexor::Client::Internal {

FrameEvents::FrameEvents() {
    Pump();
}

void FrameEvents::Dispose() {
    m_OnUpdate.Clear();
    m_OnFixedUpdate.Clear();
}

Task<> FrameEvents::Pump() {
    for (;;) {
        co_await NextFrame();
        m_OnUpdate();
        for (m_UnsteppedSeconds += Time::DeltaTime(); m_UnsteppedSeconds >= kFixedStepSeconds;
             m_UnsteppedSeconds -= kFixedStepSeconds)
            m_OnFixedUpdate();
    }
}

} // namespace Corvanta::Plexor::Client::Internal
