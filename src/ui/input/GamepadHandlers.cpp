/*
 * Pairs a gamepad with the player by each platform's rules, and runs the rumble. The handlers keep
 * no pairing of their own: they steer a shared PlayerInput and, once Init has subscribed, pass its
 * events on as theirs. Constructing a handler turns automatic device switching off; the editor's
 * Init turns it on again as its last step.
 */
#include "ui/input/GamepadHandlers.h"

#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Wait.h"

namespace Corvanta {

PlatformGamepadHandler::PlatformGamepadHandler(PlayerInput& playerInput) : m_PlayerInput(playerInput) {
    m_PlayerInput.SwitchesSchemes = false;
}

void PlatformGamepadHandler::SetCurrentGamepad(Gamepad* gamepad) {
    if (gamepad)
        m_PlayerInput.Pair(*gamepad);
    else
        Log::Info("Null gamepad object.");
}

void PlatformGamepadHandler::Rumble(ERumbleMode mode) {
    if (Gamepad* gamepad = m_PlayerInput.PairedGamepad()) {
        // Stopped before the next routine is created, since the old one's cleanup could otherwise
        // silence motors that the new one has just started.
        m_RumbleRoutine.Stop();
        m_RumbleRoutine = RumbleRoutine(gamepad, mode == ERumbleMode::Soft ? m_SoftRumble : m_HardRumble);
    }
}

Task<> PlatformGamepadHandler::RumbleRoutine(Weak<Gamepad> gamepad, SRumblePreset preset) {
    // Also when cut short: the next rumble may be for another gamepad.
    const ScopeExit stopMotors([gamepad] {
        // Held weakly, because the gamepad can disappear during the wait.
        if (gamepad)
            gamepad->SetRumble(0, 0);
    });
    gamepad->SetRumble(preset.FreqLow, preset.FreqHigh);
    co_await WaitForSeconds(preset.Duration);
}

void PlatformGamepadHandler::ForwardNotifications() {
    m_PlayerInput.OnControlsChanged.Add(this, [this] { onControlsChanged(); });
    m_PlayerInput.OnActionTriggered.Add(this,
                                        [this](const InputContext& context) { onActionTriggered(context); });
}

void PlatformGamepadHandler::LogLostDevices() {
    m_PlayerInput.OnDeviceLost.Add(this, [](std::string name) { Log::Info("Player device lost: " + name); });
    m_PlayerInput.OnDeviceRegained.Add(
        this, [](std::string name) { Log::Info("Player device regained: " + name); });
}

void EditorGamepadHandler::Init() {
    if (const auto gamepads = Input::Gamepads(); !gamepads.empty())
        SetCurrentGamepad(gamepads.front());
    ForwardNotifications();
    LogLostDevices();
    // The pairing above came before the subscription, so listeners hear of the starting state
    // here, even if no gamepad was found.
    onControlsChanged();
    m_PlayerInput.SwitchesSchemes = true;
}

void ConsoleGamepadHandler::SetCurrentGamepad(Gamepad* gamepad) {
    // Null thus leaves the player without a gamepad, where the base class keeps the old one. It
    // also makes pairing the same gamepad again count as a change, which is announced.
    m_PlayerInput.UnpairDevices();
    if (gamepad)
        PlatformGamepadHandler::SetCurrentGamepad(gamepad);
}

void XBoxGamepadHandler::Init() {
    // PlayerInput may already have paired a gamepad that connected by itself. This drops it
    // without raising a change.
    m_PlayerInput.UnpairDevices();
    ForwardNotifications();
}

void PS4GamepadHandler::Init() {
    ForwardNotifications();
    LogLostDevices();
    onControlsChanged();
}

} // namespace Corvanta
