#pragma once

#include "core/Container.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// A screen with a template of its own whose "Panel" shows while it is entered. Most screens start here:
///
///     class QuitPopup : public PanelViewState<FrontEndViewStateType::QuitPopup> { ... };
///
/// With `IsClosedByBack` the back key pops it.
template <FrontEndViewStateType Type, bool IsClosedByBack = false>
class PanelViewState : public FrontEndViewState {
public:
    static constexpr FrontEndViewStateType kType = Type;
    FrontEndViewStateType m_StateType() const override { return Type; }

    void Construct(Named<UITools::BindingManager, Type> ui) { m_BindingManager = &ui.Value; }

    void OnEnter() override {
        FrontEndViewState::OnEnter();
        UI().ShowSceneObject("Panel", true);
    }
    void OnExit() override {
        FrontEndViewState::OnExit();
        UI().ShowSceneObject("Panel", false);
    }
    void OnBackButtonPressed() override {
        FrontEndViewState::OnBackButtonPressed();
        if constexpr (IsClosedByBack)
            Close();
    }

protected:
    void Close() { Controller().PopState(Type); }
};

} // namespace Corvanta
