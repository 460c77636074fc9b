/*
 * Runs the hub's screen stack: pushes and pops call the hooks of the screens involved, raise
 * `OnStateChanged` and report the new top to analytics. The stack holds plain pointers and deletes
 * nothing, so a pushed screen must outlive its stay.
 */
#include "hub/core/screens/HubViewStateManager.h"

#include "core/Log.h"
#include "engine/input/Input.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/ui/LumoraPopupArgs.h"

namespace Corvanta::VLW::Hub {

IHubViewState& HubViewStateManager::PushState(IHubViewState& state) {
    if (IHubViewState* top = PeekState()) {
        if (IsOverlayType(state.StateType()))
            top->OnSuspend();
        else
            top->OnExit();
        state.SetSortOrder(top->SortOrder() + 1);
    }
    m_Stack.push_back(&state);
    // Reported before `OnEnter`, so a screen pushed from inside that hook is reported after this
    // one.
    Report(state);
    OnStateChanged(state, HubStateChangeType::OnEnter);
    state.OnEnter(false);
    return state;
}

void HubViewStateManager::PopState() {
    if (m_Stack.empty())
        return;
    IHubViewState& popped = *m_Stack.back();
    m_Stack.pop_back();
    popped.OnExit();
    OnStateChanged(popped, HubStateChangeType::OnExit);
    IHubViewState* top = PeekState();
    if (!top)
        return;
    Report(*top);
    // The popped screen's type decides, not the top's: popping `GenericPopup` off `Social` resumes
    // `Social`, while popping `Profile` off it calls `OnEnter(true)`.
    if (IsOverlayType(popped.StateType())) {
        top->OnResume();
        OnStateChanged(*top, HubStateChangeType::OnResume);
    } else {
        top->OnEnter(true);
        OnStateChanged(*top, HubStateChangeType::OnEnter);
    }
}

void HubViewStateManager::PopStateUntilState(HubViewStateType stateType) {
    if (m_Stack.empty()) {
        Log::Error("Trying to Pop state when the stack is empty");
        return;
    }
    while (IHubViewState* top = PeekState()) {
        if (top->StateType() == stateType) {
            Report(*top);
            // With `Social`, `Profile` and `ChatInfo` stacked and `Social` asked for, `ChatInfo`
            // and then `Profile` exit before `Social` is entered. A match already on top is
            // entered again with no exit.
            top->OnEnter(false);
            OnStateChanged(*top, HubStateChangeType::OnEnter);
            return;
        }
        m_Stack.pop_back();
        OnStateChanged(*top, HubStateChangeType::OnExit);
        top->OnExit();
    }
}

void HubViewStateManager::ClearStack() {
    // Runs until the stack is empty, so a screen pushed from an `OnExit` is popped as well.
    while (!m_Stack.empty()) {
        IHubViewState& popped = *m_Stack.back();
        m_Stack.pop_back();
        popped.OnExit();
        OnStateChanged(popped, HubStateChangeType::OnExit);
    }
}

void HubViewStateManager::Update() {
    if (m_Stack.empty())
        return;
    // This update may push or pop, so the top is read afresh for the back key below.
    m_Stack.back()->OnUpdate();
    // The key is the top screen's alone: once the hub has closed with it, the menus beneath must not go back
    // too, or a quit question would follow.
    if (Input::WasKeyPressed("Escape") && HardwareBackButtonEnabled)
        if (IHubViewState* top = PeekState()) {
            Input::UseKeyPress("Escape");
            top->OnBackButtonPressed();
        }
}

// A popup is reported by what it is for, since every generic one has the same type.
void HubViewStateManager::Report(const IHubViewState& state) const {
    if (!m_LumoraAnalytics)
        return;
    const auto* popup = dynamic_cast<const ILumoraPopup*>(&state);
    m_LumoraAnalytics->TrackScreenChange(popup ? popup->PopupName() : ToString(state.StateType()));
}

} // namespace Corvanta::VLW::Hub
