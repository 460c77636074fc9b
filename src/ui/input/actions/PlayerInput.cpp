/*
 * Tracks which device the player is using and turns changes of its controls into performed
 * actions. Each time the devices have been read, it may switch scheme or gamepad, notes whether
 * the gamepad was used, and then compares every control with its last value. Changes of scheme or
 * gamepad go through SetControls, except for unpairing, which raises no event.
 */
#include "ui/input/actions/PlayerInput.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "ui/input/actions/InputControl.h"

namespace Corvanta {
namespace {

bool IsInUse(const Gamepad* gamepad) {
    return std::ranges::any_of(InputControl::All(), [&](const InputControl& control) {
        return control.IsOnGamepad() && control.Read(gamepad) != Vector2(0);
    });
}

} // namespace

PlayerInput::PlayerInput() : m_Values(InputControl::All().size()) {
    Input::Events().OnGamepadConnected.Add(this, &PlayerInput::OnGamepadConnected);
    Input::Events().OnGamepadDisconnected.Add(this, &PlayerInput::OnGamepadDisconnected);
    Input::Events().OnDevicesRead.Add(this, [this] {
        // Switching comes first, so that the press which picks up another gamepad is also read
        // from it below.
        if (SwitchesSchemes)
            FollowDeviceInUse();
        m_WasGamepadUsed = IsInUse(PairedGamepad());
        PerformActions();
    });
}

void PlayerInput::Pair(Gamepad& gamepad) {
    SetControls(QVTControlScheme::Gamepad, &gamepad);
}

void PlayerInput::OnGamepadConnected(Gamepad& gamepad) {
    if (m_Gamepad)
        return;
    Pair(gamepad);
    // Raised once after a loss, for whichever gamepad connects next, and after the change of
    // controls.
    if (std::exchange(m_IsDeviceLost, false))
        OnDeviceRegained(gamepad.Name());
}

void PlayerInput::OnGamepadDisconnected(Gamepad& gamepad) {
    if (PairedGamepad() != &gamepad)
        return;
    m_IsDeviceLost = true;
    // The scheme stays as it was; only the gamepad goes.
    SetControls(m_Scheme, nullptr);
    OnDeviceLost(gamepad.Name());
}

void PlayerInput::FollowDeviceInUse() {
    const std::vector<Gamepad*> used = Filter(Input::Gamepads(), IsInUse);
    // With two gamepads in use at once the paired one is kept, so that the pairing doesn't jump
    // between them. Touch and keyboard leave the gamepad paired, and its controls are still read.
    if (!used.empty())
        Pair(Contains(used, PairedGamepad()) ? *m_Gamepad : *used.front());
    else if (!Input::Touches().empty())
        SetControls(QVTControlScheme::Touch, PairedGamepad());
    else if (Input::WasAnyKeyPressed() || Input::WasPressed(PointerButton::Left))
        SetControls(QVTControlScheme::KeyboardMouse, PairedGamepad());
}

void PlayerInput::SetControls(QVTControlScheme scheme, Gamepad* gamepad) {
    // FollowDeviceInUse can come here every frame, and this keeps the event to real changes.
    if (scheme == m_Scheme && gamepad == PairedGamepad())
        return;
    m_Scheme = scheme;
    m_Gamepad = gamepad;
    OnControlsChanged();
}

void PlayerInput::PerformActions() {
    std::vector<InputContext> performed;
    for (size_t i = 0; i < m_Values.size(); ++i) {
        const InputControl& control = InputControl::All()[i];
        const Vector2 value = control.Read(PairedGamepad());
        // The new value is stored even if no action uses it. A stick held still at (0.5, 0)
        // therefore performs once, not every frame.
        if (std::exchange(m_Values[i], value) == value)
            continue;
        for (InputAction& action : Actions.Actions) {
            if (action.Control != &control)
                continue;
            // Recorded for disabled actions too, so that one enabled while its control is held
            // reads correctly at once.
            action.IsControlHeld = value != Vector2(0);
            action.ControlValue = value;
            if (action.IsEnabled() && (action.IsControlHeld || !control.IsButton))
                performed.push_back({action, value});
        }
    }

    for (const InputContext& context : performed) {
        try {
            // Asked again, because a callback earlier in this list may have switched the action's
            // map off.
            if (context.Action.IsEnabled()) {
                context.Action.Performed(context);
                OnActionTriggered(context);
            }
        } catch (const std::exception& error) {
            // Caught for each action, so that one failing callback doesn't keep the remaining
            // actions from running.
            Log::Mistake(fmt::format("The action {0} failed: {1}", context.Action.Name, error.what()));
        }
    }
}

} // namespace Corvanta
