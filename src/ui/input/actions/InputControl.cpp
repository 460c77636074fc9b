/*
 * Lists the controls that actions can be bound to, and gives each a function that reads it as a
 * Vector2. Small builders wrap the differences between buttons, sticks, pushes of a stick and the
 * mouse, so PlayerInput can poll them all alike and look for changed values. The list is built on
 * first use and then stays fixed, because others rely on the positions and addresses of its
 * entries.
 */
#include "ui/input/actions/InputControl.h"

#include "core/data/Lists.h"
#include "core/data/Strings.h"

namespace Corvanta {
namespace {

using enum GamepadButton;

// A push must go beyond this: exactly 0.5 does not count.
constexpr float kStickPressPoint = 0.5f;

InputControl OnGamepad(std::string name, std::string displayName, std::function<Vector2(const Gamepad&)> read,
                       bool isButton) {
    // Without a gamepad the control reads as at rest, so losing one in the middle of a press looks
    // like a release.
    const auto readIfPresent = [read](const Gamepad* gamepad) {
        return gamepad ? read(*gamepad) : Vector2(0);
    };
    return {std::move(name), std::move(displayName), "Gamepad", {}, readIfPresent, isButton};
}

InputControl PadButton(GamepadButton button, std::string displayName, std::string alias) {
    auto control = OnGamepad(
        ToString(button), displayName,
        [button](const Gamepad& pad) { return Vector2(pad.IsHeld(button), 0); }, true);
    control.Aliases = {alias};
    return control;
}

InputControl PadStick(GamepadStick stick) {
    return OnGamepad(
        fmt::format("{0}Stick", stick), fmt::format("{0} Stick", stick),
        [stick](const Gamepad& pad) { return pad.Stick(stick); }, false);
}

InputControl RightStickPush(std::string direction, float sign) {
    const auto read = [sign](const Gamepad& pad) {
        // The sign turns the wanted direction positive. For "Down", a y of -0.7 times -1 gives
        // 0.7, which is past the press point, so x becomes 1.
        return Vector2(pad.Stick(GamepadStick::Right).y * sign > kStickPressPoint, 0);
    };
    return OnGamepad("RightStick" + direction, "Right Stick " + direction, read, true);
}

float Axis(const Gamepad& pad, GamepadButton negative, GamepadButton positive) {
    // Opposite buttons held together cancel out to 0.
    return float(pad.IsHeld(positive)) - float(pad.IsHeld(negative));
}

Vector2 ReadDpad(const Gamepad& pad) {
    const Vector2 direction(Axis(pad, DpadLeft, DpadRight), Axis(pad, DpadDown, DpadUp));
    // Up and right give (1, 1), scaled to about (0.71, 0.71), so diagonals are no longer than
    // straight moves. Zero is left alone: normalizing it would give NaN, which never equals itself
    // and would look like a change each frame.
    return direction == Vector2(0) ? direction : glm::normalize(direction);
}

InputControl OnMouse(std::string name, std::function<Vector2()> read, bool isButton) {
    // The gamepad is ignored, so the mouse reads the same whether or not one is paired.
    return {name, name, "Mouse", {}, [read](const Gamepad*) { return read(); }, isButton};
}

InputControl MouseButton(std::string name, PointerButton button) {
    return OnMouse(name, [button] { return Vector2(Input::IsHeld(button), 0); }, true);
}

} // namespace

const std::vector<InputControl>& InputControl::All() {
    // Some inputs feed two entries: the left trigger moves both "LeftTrigger" and "Triggers",
    // where it gives a y of -1.
    static const std::vector<InputControl> controls = {
        PadButton(South, "A", "A"),
        PadButton(East, "B", "B"),
        PadButton(West, "X", "X"),
        PadButton(North, "Y", "Y"),
        PadButton(LeftShoulder, "Left Bumper", "LB"),
        PadButton(RightShoulder, "Right Bumper", "RB"),
        PadButton(LeftTrigger, "Left Trigger", "LT"),
        PadButton(RightTrigger, "Right Trigger", "RT"),
        PadButton(Select, "View", "Back"),
        PadButton(Start, "Menu", "Options"),
        PadButton(RightStickPress, "Right Stick Press", "R3"),
        PadStick(GamepadStick::Left),
        PadStick(GamepadStick::Right),
        RightStickPush("Up", 1),
        RightStickPush("Down", -1),
        OnGamepad("Dpad", "Directional Pad", ReadDpad, false),
        OnGamepad(
            "Triggers", "Triggers",
            [](const Gamepad& pad) { return Vector2(0, Axis(pad, LeftTrigger, RightTrigger)); }, false),
        OnMouse("Position", Input::PointerPosition, false),
        OnMouse("Wheel", Input::ScrollDelta, false),
        MouseButton("LeftButton", PointerButton::Left),
        MouseButton("MiddleButton", PointerButton::Middle),
        MouseButton("RightButton", PointerButton::Right),
    };
    return controls;
}

const InputControl& InputControl::Named(std::string_view name) {
    // Compares the Name alone; display names and aliases are not searched.
    if (const auto* control = FindIf(All(), [&](const InputControl& each) { return each.Name == name; }))
        return *control;
    throw std::invalid_argument(fmt::format("No control is named {0}", name));
}

} // namespace Corvanta
