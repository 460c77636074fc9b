#include "multiplayer/connection/InGameConnectionView.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/async/Wait.h"
#include "engine/input/Input.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

bool UsesGamepad() {
    return ScriptingDefineChecker::IsVlwUseController();
}

} // namespace

InGameConnectionView::InGameConnectionView(Named<UITools::BindingManager, "ReconnectingUI"> reconnecting,
                                           Named<UITools::BindingManager, "ConnectionPopupUI"> popup)
    : m_ReconnectingUI(reconnecting.Value),
      m_ConnectionPopupUI(popup.Value),
      m_ReconnectButton(popup->GetObject("ReconnectButton")),
      m_QuitButton(popup->GetObject("QuitButton")) {
    popup->SetButtonCallback("ReconnectButton", WhileAlive(this, [this] { OnReconnectPressed(); }));
    popup->SetButtonCallback("QuitButton", WhileAlive(this, [this] { OnQuitPressed(); }));
    popup->ShowSceneObject("Panel", false);
    reconnecting->ShowSceneObject("Panel", false);
    if (!ScriptingDefineChecker::IsSubmissionBuild())
        RunDeveloperAids();
}

void InGameConnectionView::Construct(CorvantaInputManager* input) {
    if (input)
        OnGameInputToggled.Add(input, [input](bool isOn) { input->ToggleActionMap("Ingame_Core", isOn); });
}

void InGameConnectionView::ShowReconnecting(bool isShown, bool isCompanionGame) {
    if (isCompanionGame)
        OnCompanionOverlayToggled(isShown);
    else
        m_ReconnectingUI.ShowSceneObject("Panel", isShown);

    if (UsesGamepad() && isShown)
        TakeGamepad({});
    else
        ToggleIngameActionMap(true);
}

void InGameConnectionView::ShowConnectionPopup(bool isShown) {
    m_IsPopupOpen = isShown;
    m_ConnectionPopupUI.ShowSceneObject("Panel", isShown);
    if (!UsesGamepad())
        return;
    if (isShown) {
        TakeGamepad(m_ReconnectButton);
    } else {
        ToggleIngameActionMap(true);
        Selection::Set(m_PreviousSelection);
    }
}

void InGameConnectionView::FocusGame() {
    if (UsesGamepad())
        OnGameFocused();
}

void InGameConnectionView::TakeGamepad(SceneObject selection) {
    // The popup follows the panel, which left nothing selected: keep what the player had before both.
    if (Selection::Current())
        m_PreviousSelection = Selection::Current();
    ToggleIngameActionMap(false);
    Selection::Set(selection);
}

void InGameConnectionView::ToggleIngameActionMap(bool isOn) {
    if (!UsesGamepad())
        return;
    OnGameInputToggled(isOn);
    if (!isOn)
        Selection::Set({});
}

Task<> InGameConnectionView::RunDeveloperAids() {
    while (true) {
        co_await NextFrame();
        if (Input::IsKeyHeld("Shift") && Input::WasKeyPressed("D"))
            OnReachabilitySimulated(false);
        else if (Input::IsKeyHeld("Shift") && Input::WasKeyPressed("R"))
            OnReachabilitySimulated(true);

        const SceneObject selected = Selection::Current();
        if (UsesGamepad() && m_IsPopupOpen && selected != m_ReconnectButton && selected != m_QuitButton)
            Selection::Set(m_ReconnectButton);
    }
}

} // namespace Corvanta
