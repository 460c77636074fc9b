#pragma once

#include "engine/widgets/Selectable.h"

namespace Corvanta {

/// A value between two ends. The upper end is at the right, or at the top.
class Slider : public Selectable, public IDragHandler {
public:
    float Value() const;
    void SetValue(float value, bool notify = true);
    float Min() const;
    float Max() const;
    void SetRange(float min, float max);

    Event<float> OnValueChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnMove(MoveDirection direction) override;

private:
    Vector2 Axis() const;

    /// How far the handle's centre can go, and where along that way the pointer is, in the object's units.
    float Travel() const;
    float PositionOf(const PointerEvent& event) const;

    /// From the handle's centre to where it was grabbed.
    float m_Grip = 0;
};

/// A slider from 0 to 1 whose handle shows how much of the content is in view.
class Scrollbar : public Slider {
public:
    float HandleSize() const;
    void SetHandleSize(float fraction);
};

} // namespace Corvanta
