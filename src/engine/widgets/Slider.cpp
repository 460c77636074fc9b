/*
 * Keeps a number within a range and moves it by pointer or gamepad. The value, range and step live
 * in the object's properties, and each change passes through SetValue, which snaps, clamps and
 * notifies. A press decides where the handle is held, and OnDrag then turns pointer positions into
 * values.
 */
#include "engine/widgets/Slider.h"

#include "engine/system/Screen.h"

namespace Corvanta {
namespace {

/// How many moves of a gamepad cross a slider that has no step of its own.
constexpr float kMovesAcross = 10;

} // namespace

CORVANTA_COMPONENT(Slider)
CORVANTA_COMPONENT(Scrollbar)

float Slider::Value() const {
    return Object().PropertyAs<float>("value");
}

void Slider::SetValue(float value, bool notify) {
    // Steps count from the lower end, and clamping comes after. From 0 to 10 with a step of 4, a
    // value of 9 becomes 8, while 10 rounds to 12 and is cut back to 10.
    if (const float step = Object().PropertyAs<float>("step"); step > 0)
        value = Min() + std::round((value - Min()) / step) * step;
    value = std::max(Min(), std::min(value, Max()));
    if (value == Value())
        return;
    Object().SetProperty("value", value);
    if (notify)
        OnValueChanged(value);
}

float Slider::Min() const {
    return Object().PropertyAs<float>("from");
}

float Slider::Max() const {
    return Object().PropertyAs<float>("to");
}

void Slider::SetRange(float min, float max) {
    Object().SetProperty("from", min);
    Object().SetProperty("to", max);
    // Setting the value again pulls it into the new range and notifies if that changed it.
    SetValue(Value());
}

Vector2 Slider::Axis() const {
    return Object().PropertyAs<bool>("vertical") ? Vector2(0, 1) : Vector2(1, 0);
}

float Slider::Travel() const {
    // The handle's centre stays half a handle away from each end: 200 long with a handle of 20
    // leaves 180.
    return glm::dot(Object().Size(), Axis()) - Object().PropertyAs<float>("handleLength");
}

float Slider::PositionOf(const PointerEvent& event) const {
    const Vector2 point = Object().WorldToLocal(event.Position / Screen::CanvasScale());
    return glm::dot(point - Object().LocalRect().Centre(), Axis()) + Travel() / 2;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // With a travel of 180 and the handle's centre at 90, a press at 96 keeps a grip of 6, so the
    // handle does not jump. A press at 150 is off a handle of 20, so the centre moves there at
    // once.
    m_Grip = PositionOf(event) - InverseLerp(Min(), Max(), Value()) * Travel();
    if (std::abs(m_Grip) <= Object().PropertyAs<float>("handleLength") / 2)
        return;
    m_Grip = 0;
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (event.Button == PointerButton::Left && IsInteractable() && Travel() > 0)
        SetValue(Lerp(Min(), Max(), (PositionOf(event) - m_Grip) / Travel()));
}

void Slider::OnMove(MoveDirection direction) {
    const float sign = glm::dot(VectorOf(direction), Axis());
    if (sign == 0 || !IsInteractable())
        return Selectable::OnMove(direction);
    // From 0 to 1 without a step this moves by 0.1; from 0 to 100 a step of 25 wins over 10.
    SetValue(Value() + sign * std::max(Object().PropertyAs<float>("step"), (Max() - Min()) / kMovesAcross));
}

float Scrollbar::HandleSize() const {
    return Object().PropertyAs<float>("handleSize");
}

void Scrollbar::SetHandleSize(float fraction) {
    Object().SetProperty("handleSize", Clamp01(fraction));
}

} // namespace Corvanta
