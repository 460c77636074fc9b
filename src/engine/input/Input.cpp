/*
 * Answers the game's questions about input from the state that InputSystem holds for the current
 * frame, and passes selection requests on to its Navigator. Nothing is stored here: each call goes
 * to the current InputSystem, except the cursor, which belongs to the window. What is returned by
 * reference or pointer stays owned by the InputSystem and changes as frames run.
 */
#include "engine/input/Input.h"

#include "core/data/Lists.h"
#include "engine/input/InputSystem.h"
#include "engine/qt/Window.h"

#include <QCursor>

namespace Corvanta {
namespace {

constexpr float kDeadZone = 0.2f;

InputSystem& State() {
    return InputSystem::Current();
}

} // namespace

Vector2 Gamepad::Stick(GamepadStick stick) const {
    const Vector2 position = m_Sticks[int(stick)];
    const float length = glm::length(position);
    // The rest of the travel is stretched over the full range, so movement starts from zero at the
    // edge of the dead zone: a length of 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5 in the same
    // direction. The test also keeps a centred stick from dividing by zero.
    return length <= kDeadZone ? Vector2() : position / length * InverseLerp(kDeadZone, 1, length);
}

void Gamepad::SetRumble(float lowMotor, float highMotor) {
    State().Devices.SetRumble(m_Id, lowMotor, highMotor);
}

Vector2 Input::PointerPosition() {
    return State().PointerPosition;
}

bool Input::IsHeld(PointerButton button) {
    return State().PointerButtons.IsHeld(button);
}

bool Input::WasPressed(PointerButton button) {
    return State().PointerButtons.WasPressed(button);
}

bool Input::WasReleased(PointerButton button) {
    return State().PointerButtons.WasReleased(button);
}

Vector2 Input::ScrollDelta() {
    return State().ScrollDelta;
}

const std::vector<Touch>& Input::Touches() {
    return State().Touches;
}

bool Input::IsKeyHeld(std::string_view key) {
    return State().Keys.IsHeld(key);
}

bool Input::WasKeyPressed(std::string_view key) {
    return State().Keys.WasPressed(key);
}

void Input::UseKeyPress(std::string_view key) {
    if (State().Keys.WasPressed(key))
        State().Keys.Use(key);
}

bool Input::WasKeyReleased(std::string_view key) {
    return State().Keys.WasReleased(key);
}

bool Input::WasAnyKeyPressed() {
    // A key that changed in this frame and is held now was pressed; one that changed but is up was
    // released.
    return std::ranges::any_of(State().Keys.Changed(), IsKeyHeld);
}

const std::string& Input::TypedText() {
    return State().TypedText;
}

std::vector<Gamepad*> Input::Gamepads() {
    return Transform(State().Gamepads, [](const auto& gamepad) { return gamepad.get(); });
}

void Input::SetCursorVisible(bool isVisible) {
    Window::Current().Native().setCursor(isVisible ? Qt::ArrowCursor : Qt::BlankCursor);
}

Input::Notices& Input::Events() {
    return State().Events;
}

SceneObject Selection::Current() {
    return State().Navigation.Selected();
}

void Selection::Set(SceneObject object) {
    State().Navigation.Select(object);
}

void Selection::SetNavigationEnabled(bool isEnabled) {
    State().Navigation.IsEnabled = isEnabled;
}

bool Selection::IsNavigationEnabled() {
    return State().Navigation.IsEnabled;
}

} // namespace Corvanta
