#include "hub/core/events/Disposer.h"

#include "core/Log.h"

namespace Corvanta::Lumora::Infrastructure::IOC {

void Disposer::Add(std::function<void()> action) {
    if (m_HasBeenDisposed) {
        Log::Warning("Disposer has already been disposed");
        return;
    }
    m_Actions.push_back(std::move(action));
}

void Disposer::Dispose() {
    m_HasBeenDisposed = true;
    // An action may dispose of something that adds to this disposer: it is refused, not run half-way.
    for (const auto& action : std::exchange(m_Actions, {}))
        if (action)
            action();
}

} // namespace Corvanta::Lumora::Infrastructure::IOC
