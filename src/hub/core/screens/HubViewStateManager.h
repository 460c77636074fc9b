#pragma once

#include "core/Event.h"
#include "hub/core/screens/IHubViewState.h"

#include <vector>

namespace Corvanta::Lumora::Analytics {
class ILumoraAnalytics;
}

namespace Corvanta::VLW::Hub {

/// The hub's stack of screens. Only the top one is entered. A normal push exits the screen below, which
/// stays on the stack and is entered again (`isResume`) when the push is popped; an overlay push
/// (`IsOverlayType`) suspends it instead, and resumes it after. There is no check for repeats: pushing a
/// screen that is already stacked stacks the same object again.
class HubViewStateManager {
public:
    explicit HubViewStateManager(Lumora::Analytics::ILumoraAnalytics* analytics)
        : m_LumoraAnalytics(analytics) {}

    /// Raised after each change of a screen's place, and before the screen's hook runs.
    Corvanta::Event<IHubViewState&, HubStateChangeType> OnStateChanged;

    /// The back key (Escape) reaches the top screen only while this holds.
    bool HardwareBackButtonEnabled = true;

    IHubViewState& PushState(IHubViewState& state);
    /// Nothing on an empty stack.
    void PopState();
    /// Pops down to the top screen of that type, and enters it; with none stacked, empties the stack.
    void PopStateUntilState(HubViewStateType stateType);
    /// Exits every screen, top first, and enters none.
    void ClearStack();

    /// Null when the stack is empty.
    IHubViewState* PeekState() const { return m_Stack.empty() ? nullptr : m_Stack.back(); }
    int StackCount() const { return static_cast<int>(m_Stack.size()); }
    bool IsSuspendedStateExists() const { return m_Stack.size() > 1; }
    /// Bottom first.
    const std::vector<IHubViewState*>& States() const { return m_Stack; }

    /// Once a frame: the top screen's update, then the back key.
    void Update();

private:
    void Report(const IHubViewState& state) const;

    Lumora::Analytics::ILumoraAnalytics* m_LumoraAnalytics;
    std::vector<IHubViewState*> m_Stack;
};

} // namespace Corvanta::VLW::Hub
