#pragma once

#include "engine/input/Input.h"
#include "ui/input/actions/InputActionAsset.h"

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(QVTControlScheme, KeyboardMouse, Touch, Gamepad)

/// Turns what the player does with the paired gamepad into performed actions, once a frame.
///
/// Actions come before the selected control's own submit, and a press performs only those that were enabled
/// when it began. So one press never also acts on the screen that it opens.
class PlayerInput : public Tracked {
public:
    PlayerInput();

    InputActionAsset Actions;

    /// While set, the device that was used last decides the scheme and the paired gamepad.
    bool SwitchesSchemes = true;

    QVTControlScheme CurrentControlScheme() const { return m_Scheme; }
    Gamepad* PairedGamepad() const { return m_Gamepad.Get(); }
    bool WasGamepadUsed() const { return m_WasGamepadUsed; } ///< In this frame.

    /// Makes it the only device, under the gamepad scheme.
    void Pair(Gamepad& gamepad);
    void UnpairDevices() { m_Gamepad = {}; }

    Event<const InputContext&> OnActionTriggered;
    Event<> OnControlsChanged;
    Event<std::string> OnDeviceLost, OnDeviceRegained;

private:
    void OnGamepadConnected(Gamepad& gamepad);
    void OnGamepadDisconnected(Gamepad& gamepad);
    void FollowDeviceInUse();
    void SetControls(QVTControlScheme scheme, Gamepad* gamepad);
    void PerformActions();

    QVTControlScheme m_Scheme = QVTControlScheme::KeyboardMouse;
    Weak<Gamepad> m_Gamepad;
    std::vector<Vector2> m_Values; ///< Of each control, as last read.
    bool m_WasGamepadUsed = false, m_IsDeviceLost = false;
};

} // namespace Corvanta
