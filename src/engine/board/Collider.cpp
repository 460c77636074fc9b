#include "engine/board/Collider.h"

#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"

namespace Corvanta {

CORVANTA_COMPONENT(Collider)

void Collider::ReadFields(const Fields& fields) {
    fields.Read("radius", m_Radius);
    fields.Read("size", m_Size);
}

void Collider::SetCircle(float radius) {
    m_Radius = radius;
}

void Collider::SetRectangle(Vector2 size) {
    m_Radius.reset();
    m_Size = size;
}

Rect Collider::LocalRect() const {
    if (m_Radius)
        return {Vector2(-*m_Radius), Vector2(*m_Radius)};
    return m_Size ? Rect{-*m_Size / 2.0f, *m_Size / 2.0f} : Object().LocalRect();
}

bool Collider::Contains(Vector2 screenPosition) const {
    const Vector2 point = Object().WorldToLocal(screenPosition / Screen::CanvasScale());
    return m_Radius ? glm::length(point) <= *m_Radius : LocalRect().Contains(point);
}

Rect Collider::ScreenRect() const {
    const auto [min, max] = LocalRect();
    Rect bounds{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const Vector2 corner : {min, max, Vector2(min.x, max.y), Vector2(max.x, min.y)}) {
        const Vector2 point = Object().LocalToWorld(corner) * Screen::CanvasScale();
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

} // namespace Corvanta
