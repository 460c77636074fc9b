#include "frontend/stack/UIState.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "frontend/stack/FrontEndViewStateManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(UIState)
CORVANTA_COMPONENT(UIStateManager)

void UIState::ReadFields(const Fields& fields) {
    BindingManager::ReadFields(fields);
    fields.Read("stateType", m_StateType);
}

void UIState::OnStateChanged(StateChangeType change) {
    switch (change) {
    case StateChangeType::OnEnter: return m_OnEnter();
    case StateChangeType::OnExit: return m_OnExit();
    case StateChangeType::OnSuspend: return m_OnSuspend();
    case StateChangeType::OnResume: return m_OnResume();
    }
    throw std::out_of_range("changeType");
}

void UIStateManager::OnCreated() {
    for (const Scene& scene : Scenes::Loaded())
        for (UIState* state : scene.Root().GetComponentsInChildren<UIState>(true))
            m_UiStates.emplace_back(state);
    m_FrontEndViewStateManager->OnStateChanged_Post.Add(this, &UIStateManager::OnStateChanged);
}

void UIStateManager::OnDestroyed() {
    m_FrontEndViewStateManager->OnStateChanged_Post.Remove(this, &UIStateManager::OnStateChanged);
}

void UIStateManager::OnStateChanged(FrontEndViewStateType type, StateChangeType change) {
    for (const Weak<UIState>& state : m_UiStates)
        if (state && state->m_StateType == type)
            state->OnStateChanged(change);
}

} // namespace Corvanta
