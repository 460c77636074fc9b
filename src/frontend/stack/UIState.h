#pragma once

#include "core/Event.h"
#include "frontend/stack/FrontEndViewStateType.h"
#include "frontend/stack/StateChangeType.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class FrontEndViewStateManager;

/// Lets a scene object follow one screen's changes without code of its own, say a decoration that shows
/// while a screen is up. Field: `stateType`, the screen's type by name.
class UIState : public UITools::BindingManager {
public:
    FrontEndViewStateType m_StateType = FrontEndViewStateType::Uninitialised;
    Event<> m_OnEnter, m_OnExit, m_OnSuspend, m_OnResume;

    void OnStateChanged(StateChangeType change);

protected:
    void ReadFields(const Fields& fields) override;
};

/// Hands each screen change to the `UIState`s of that screen, inactive ones included.
class UIStateManager : public Component {
public:
    void Construct(FrontEndViewStateManager& stack) { m_FrontEndViewStateManager = &stack; }

    void OnStateChanged(FrontEndViewStateType type, StateChangeType change);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    std::vector<Weak<UIState>> m_UiStates;
    FrontEndViewStateManager* m_FrontEndViewStateManager = nullptr;
};

} // namespace Corvanta
