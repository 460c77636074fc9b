#pragma once

#include "core/async/Task.h"
#include "frontend/stack/IFrontEndViewState.h"
#include "ui/input/actions/QVTInputAction.h"

namespace Corvanta {

class FrontEndController;
namespace UITools {
class BindingManager;
}

/// The base of every screen of the menus. A screen comes in three steps:
///
/// 1. A class deriving from `FrontEndViewState` that returns its type from `m_StateType`, and takes its
///    template in `Construct` as `Named<UITools::BindingManager, FrontEndViewStateType::X>`, setting
///    `m_BindingManager` from it.
/// 2. A line in `FrontEndInstaller`: the template's name under the type, and `BindScreen<X>()`.
/// 3. A template in assets/templates/frontend whose "Panel" starts hidden.
///
/// Screens keep their fields between visits, so each resets what it shows in `OnEnter`. Overrides call the
/// base first. A screen that should close with the back key pops itself in `OnBackButtonPressed`.
class FrontEndViewState : public IFrontEndViewState, public TaskOwner {
public:
    FrontEndViewStateType m_StateType() const override { return FrontEndViewStateType::Uninitialised; }

    /// Whether entering moves the screen's template above the others'.
    virtual bool BringOnTop() const { return true; }

    void OnAwake() override {}
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;
    void Destroy() override { m_FrontEndController = nullptr; }

    std::string QualifiedName() const override;

    /// The stack hands itself to every screen when the menus start.
    void Construct(FrontEndController& frontEndController) { m_FrontEndController = &frontEndController; }

protected:
    void TryBringOnTop();

    /// For work that finishes later: only while a screen of this type is still on the stack.
    void IfStateInStack(const std::function<void()>& action) const;

    /// A gamepad's action, in the editions that have one. Screens register on entry and resume, and
    /// unregister on exit and suspension.
    void RegisterAction(QVTInputAction action, std::function<void()> callback);
    void UnregisterAction(QVTInputAction action);

    std::string TypeName() const { return ToString(m_StateType()); }
    FrontEndController& Controller() const;
    UITools::BindingManager& UI() const { return *m_BindingManager; }

    UITools::BindingManager* m_BindingManager = nullptr;
    FrontEndController* m_FrontEndController = nullptr;
};

} // namespace Corvanta
