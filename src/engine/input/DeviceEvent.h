#pragma once

#include "engine/input/Input.h"

#include <variant>

/// What the devices report, as it waits for the next frame.
namespace Corvanta::DeviceEvent {

enum class Stroke { Down, Move, Up };

struct Mouse {
    Stroke Kind;
    Vector2 Position;
    PointerButton Button = PointerButton::Left;
};

struct Finger {
    Stroke Kind;
    Vector2 Position;
    int Id = 0;
};

struct Wheel {
    Vector2 Position, Steps;
};

struct Key {
    std::string Name, Text;
    bool IsDown = false, IsRepeat = false;
    int Code = 0, Modifiers = 0; ///< As the toolkit numbers them.
};

struct PadConnection {
    int Id;
    std::string Name;
    bool IsConnected;
};

struct PadButton {
    int Id;
    GamepadButton Button;
    bool IsDown;
};

struct PadStick {
    int Id;
    GamepadStick Stick;
    Vector2 Position;
};

struct MouseLeft {};

/// The window will hear of no releases.
struct FocusLost {};

using Any = std::variant<Mouse, Finger, Wheel, Key, PadConnection, PadButton, PadStick, MouseLeft, FocusLost>;

} // namespace Corvanta::DeviceEvent
