#pragma once

#include "core/Event.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/Pointer.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(GamepadButton, South, East, West, North, LeftShoulder, RightShoulder, LeftTrigger,
                        RightTrigger, Select, Start, LeftStickPress, RightStickPress, DpadUp, DpadDown,
                        DpadLeft, DpadRight)
BOOST_DEFINE_ENUM_CLASS(GamepadStick, Left, Right)

/// A connected gamepad, as of this frame. Hold it through `Weak`: it is gone when unplugged.
class Gamepad : public Tracked {
public:
    Gamepad(int id, std::string name) : m_Id(id), m_Name(std::move(name)) {}

    int Id() const { return m_Id; }
    const std::string& Name() const { return m_Name; }

    bool IsHeld(GamepadButton button) const { return m_Buttons.IsHeld(button); }
    bool WasPressed(GamepadButton button) const { return m_Buttons.WasPressed(button); }
    bool WasReleased(GamepadButton button) const { return m_Buttons.WasReleased(button); }

    /// From -1 to 1, y up, and zero inside the dead zone.
    Vector2 Stick(GamepadStick stick) const;

    void SetRumble(float lowMotor, float highMotor);

private:
    friend class InputSystem;

    int m_Id;
    std::string m_Name;
    ButtonStates<GamepadButton> m_Buttons;
    Vector2 m_Sticks[2]{};
};

struct Touch {
    enum class PhaseType { Began, Moved, Stationary, Ended };

    int Id = 0;
    Vector2 Position{}, Delta{};
    PhaseType Phase = PhaseType::Began;
};

/// The state of the devices in this frame. A press and a release never fall into the same frame.
namespace Input {

// The first finger also counts as the left button.
Vector2 PointerPosition();
bool IsHeld(PointerButton button);
bool WasPressed(PointerButton button);
bool WasReleased(PointerButton button);

/// In steps of the wheel; y is positive away from the user.
Vector2 ScrollDelta();
const std::vector<Touch>& Touches();

// Keys go by name: "Escape", "Return", "Left", "A", "F1".
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
/// A control that took this frame's press of the key (a list closed by Escape) keeps the screens below from
/// reading it too.
void UseKeyPress(std::string_view key);
bool WasKeyReleased(std::string_view key);
bool WasAnyKeyPressed();
const std::string& TypedText();

std::vector<Gamepad*> Gamepads();
void SetCursorVisible(bool isVisible);

/// Raised at the start of the frame.
struct Notices {
    Event<std::string, bool> OnKey;
    Event<Gamepad&, GamepadButton, bool> OnGamepadButton;
    Event<Gamepad&> OnGamepadConnected, OnGamepadDisconnected;
    Event<> OnDevicesRead; ///< After the others, and before the selection gets its moves and submits.
};
Notices& Events();

} // namespace Input
} // namespace Corvanta
