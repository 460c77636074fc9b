/*
 * Keeps a vector of borrowed screens whose last element is the top, and runs each screen's hook
 * between the two events through one helper. The vector is altered before OnEnter or OnExit is
 * called, so a hook that peeks, pushes or pops already works on the new order. Pushing and popping
 * report the screen now shown to analytics if there is one, while clearing reports nothing.
 */
#include "frontend/stack/FrontEndViewStateManager.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/libs/analytics/AnalyticsEvent.h"
#include "core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace Corvanta {

void FrontEndViewStateManager::Change(IFrontEndViewState& state, StateChangeType change,
                                      const std::function<void()>& hook) {
    const FrontEndViewStateType type = state.m_StateType();
    OnStateChanged_Pre(type, change);
    hook();
    OnStateChanged_Post(type, change);
}

void FrontEndViewStateManager::PushState(IFrontEndViewState& state) {
    // The covered screen is still the top while its OnSuspend runs; the new one joins the vector
    // only afterwards.
    if (IFrontEndViewState* top = PeekState())
        Change(*top, StateChangeType::OnSuspend, [&] { top->OnSuspend(state.m_StateType()); });
    // Nothing of the covered screen may stay selected.
    InputSystem::Current().Navigation.Select({});
    m_Stack.push_back(&state);
    Change(state, StateChangeType::OnEnter, [&] { state.OnEnter(); });
    LogScreenChange(state.QualifiedName());
}

void FrontEndViewStateManager::PopState() {
    if (m_Stack.empty()) {
        Log::Error("Trying to Pop state when the stack is empty");
        return;
    }
    IFrontEndViewState& popped = *m_Stack.back();
    m_Stack.pop_back();
    Change(popped, StateChangeType::OnExit, [&] { popped.OnExit(); });
    // The top is read again here because OnExit may have changed the stack. With [A, B] and no
    // such change, B exits and A resumes with B's type; with [B] alone, nothing resumes.
    if (IFrontEndViewState* next = PeekState()) {
        Change(*next, StateChangeType::OnResume, [&] { next->OnResume(popped.m_StateType()); });
        LogScreenChange(ToString(next->m_StateType()));
    }
}

// Screens exit from the top down, and the covered ones get no OnResume first. The test is repeated
// on each pass, so a screen pushed by an OnExit is popped as well.
void FrontEndViewStateManager::ClearStack() {
    while (!m_Stack.empty()) {
        IFrontEndViewState& popped = *m_Stack.back();
        m_Stack.pop_back();
        Change(popped, StateChangeType::OnExit, [&] { popped.OnExit(); });
    }
}

IFrontEndViewState* FrontEndViewStateManager::PeekState() const {
    return m_Stack.empty() ? nullptr : m_Stack.back();
}

IFrontEndViewState* FrontEndViewStateManager::PeekPreviousState() const {
    return m_Stack.size() < 2 ? nullptr : m_Stack[m_Stack.size() - 2];
}

bool FrontEndViewStateManager::StackContainsState(FrontEndViewStateType type) const {
    return std::ranges::any_of(m_Stack, [&](const auto* state) { return state->m_StateType() == type; });
}

std::string FrontEndViewStateManager::GetStackAsString() const {
    std::string text = "[";
    // Until the first name is added the text is just the bracket, of size 1, so no comma precedes
    // that name.
    for (const IFrontEndViewState* state : m_Stack)
        text += (text.size() > 1 ? ", " : "") + state->QualifiedName();
    return text + "]";
}

void FrontEndViewStateManager::Update() {
    if (m_Stack.empty())
        return;
    m_Stack.back()->OnUpdate();
    // OnUpdate may have popped the last screen, hence the second look at the top and its null
    // test.
    if (Input::WasKeyPressed("Escape"))
        if (IFrontEndViewState* top = PeekState())
            top->OnBackButtonPressed();
}

void FrontEndViewStateManager::LogScreenChange(const std::string& screenName) {
    if (m_CorvantaAnalytics)
        m_CorvantaAnalytics->LogEvent(AnalyticsScreenChangeEvent(screenName, "Frontend"));
}

} // namespace Corvanta
