/*
 * Supplies the default behaviour that menu screens inherit: the stack's hooks log the change, and
 * entering also lifts the screen's template above its siblings. The pointers to the template and
 * to the controller are tested in these functions before use, so a screen without them skips the
 * effect or throws a named error. Delayed work and gamepad actions are reached through the
 * controller, and are skipped once Destroy has cleared it.
 */
#include "frontend/stack/FrontEndViewState.h"

#include "core/Log.h"
#include "frontend/stack/FrontEndController.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"

#include <boost/core/demangle.hpp>

namespace Corvanta {

// A template's components are given their services as it is instantiated, so a screen has none left to
// inject when it is first entered.
void FrontEndViewState::OnEnter() {
    Log::Info("OnEnter(" + TypeName() + ")");
    TryBringOnTop();
}

void FrontEndViewState::OnExit() {
    Log::Info("OnExit(" + TypeName() + ")");
}

void FrontEndViewState::OnSuspend(FrontEndViewStateType suspendedBy) {
    Log::Info(fmt::format("OnSuspend({0}) Suspended by: {1}", TypeName(), ToString(suspendedBy)));
}

void FrontEndViewState::OnResume(FrontEndViewStateType resumedFrom) {
    Log::Info(fmt::format("OnResume({0}) From: {1}", TypeName(), ToString(resumedFrom)));
}

void FrontEndViewState::OnBackButtonPressed() {
    Log::Info("OnBackButtonPressed(" + TypeName() + ")");
}

// typeid on *this yields the class of the actual object, so a derived screen is named without
// overriding this. Corvanta::MainMenu comes back as "Corvanta.MainMenu".
std::string FrontEndViewState::QualifiedName() const {
    std::string name = boost::core::demangle(typeid(*this).name());
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

void FrontEndViewState::TryBringOnTop() {
    if (!BringOnTop())
        return;
    if (m_BindingManager)
        m_BindingManager->Object().SetAsLastSibling();
    else
        Log::Warning(
            fmt::format("Cannot bring view state on top, BindingManager not set for FrontEndViewState "
                        "{0}. Set it as soon as it's injected.",
                        TypeName()));
}

// The stack is looked at when this is called, so a task should wrap its last step in it, after the
// waiting, not its start.
void FrontEndViewState::IfStateInStack(const std::function<void()>& action) const {
    if (m_FrontEndController && m_FrontEndController->StackContainsState(m_StateType()))
        action();
}

void FrontEndViewState::RegisterAction(QVTInputAction action, std::function<void()> callback) {
    // The screen's own pointer goes in with the action, and UnregisterAction passes the same pair.
    if (CorvantaInputManager* gamepad = m_FrontEndController ? m_FrontEndController->Gamepad() : nullptr)
        gamepad->RegisterActionCallback(action, this, [callback](const InputContext&) { callback(); });
}

void FrontEndViewState::UnregisterAction(QVTInputAction action) {
    if (CorvantaInputManager* gamepad = m_FrontEndController ? m_FrontEndController->Gamepad() : nullptr)
        gamepad->UnregisterActionCallback(action, this);
}

FrontEndController& FrontEndViewState::Controller() const {
    if (!m_FrontEndController)
        throw std::logic_error(TypeName() + " is not on the menus' stack");
    return *m_FrontEndController;
}

} // namespace Corvanta
