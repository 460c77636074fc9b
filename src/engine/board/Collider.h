#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace Corvanta {

/// A part of the board that can be hit: a circle or a rectangle around its object's pivot, in the object's
/// pose and units. The topmost wins.
///
/// Fields: `radius` or `size`. With neither it is the object's own rectangle.
class Collider : public Component {
public:
    void SetCircle(float radius);
    void SetRectangle(Vector2 size);
    bool Contains(Vector2 screenPosition) const;

    /// The upright rectangle around it.
    Rect ScreenRect() const;

protected:
    void ReadFields(const Fields& fields) override;

private:
    Rect LocalRect() const;

    std::optional<float> m_Radius;
    std::optional<Vector2> m_Size;
};

} // namespace Corvanta
