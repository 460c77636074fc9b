#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "multiplayer/connection/IInGameConnectionView.h"

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta {

class CorvantaInputManager;

/// Drives the templates "ReconnectingUI", with the binding "Panel", and "ConnectionPopupUI", with "Panel",
/// "ReconnectButton" and "QuitButton". While either is up, a gamepad cannot reach the game behind it.
class InGameConnectionView : public IInGameConnectionView, public TaskOwner {
public:
    InGameConnectionView(Named<UITools::BindingManager, "ReconnectingUI"> reconnecting,
                         Named<UITools::BindingManager, "ConnectionPopupUI"> popup);

    void Construct(CorvantaInputManager* input);

    Event<bool> OnGameInputToggled; ///< For the action map "Ingame_Core".

    Event<bool> OnCompanionOverlayToggled; ///< For the overlay `Reconnect`.
    Event<> OnGameFocused;                 ///< For the button that shows the tickets.

    void ShowReconnecting(bool isShown, bool isCompanionGame) override;
    void ShowConnectionPopup(bool isShown) override;
    void FocusGame() override;

private:
    void TakeGamepad(SceneObject selection);
    void ToggleIngameActionMap(bool isOn);
    Task<> RunDeveloperAids();

    UITools::BindingManager& m_ReconnectingUI;
    UITools::BindingManager& m_ConnectionPopupUI;
    SceneObject m_ReconnectButton, m_QuitButton, m_PreviousSelection;
    bool m_IsPopupOpen = false;
};

} // namespace Corvanta
