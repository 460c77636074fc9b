#pragma once

#include "core/Event.h"
#include "frontend/stack/IFrontEndViewState.h"
#include "frontend/stack/StateChangeType.h"

namespace Corvanta {

class CorvantaAnalytics;

/// The stack of screens. The top one is the player's; those below are suspended. Every change runs the
/// screens' hooks in a fixed order, each between a Pre and a Post event. A hook may change the stack
/// again; that change runs to its end inside the outer one.
class FrontEndViewStateManager {
public:
    Event<FrontEndViewStateType, StateChangeType> OnStateChanged_Pre, OnStateChanged_Post;

    void Construct(CorvantaAnalytics* analytics) { m_CorvantaAnalytics = analytics; }

    void PushState(IFrontEndViewState& state);
    void PopState();
    void ClearStack();

    /// Null when there is none.
    IFrontEndViewState* PeekState() const;
    IFrontEndViewState* PeekPreviousState() const;
    bool StackContainsState(FrontEndViewStateType type) const;
    bool IsSuspendedStateExists() const { return m_Stack.size() > 1; }
    int Count() const { return static_cast<int>(m_Stack.size()); }

    /// Bottom first: "[Corvanta.MainMenu, Corvanta.MessagePopup]".
    std::string GetStackAsString() const;

    /// The top screen's frame, then the back key for whichever screen is on top after it.
    void Update();

private:
    void Change(IFrontEndViewState& state, StateChangeType change, const std::function<void()>& hook);
    void LogScreenChange(const std::string& screenName);

    std::vector<IFrontEndViewState*> m_Stack;
    CorvantaAnalytics* m_CorvantaAnalytics = nullptr;
};

} // namespace Corvanta
