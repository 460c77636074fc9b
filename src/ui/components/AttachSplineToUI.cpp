/*
 * Rebuilds a two-knot spline whenever one of three handles has moved. PositionSplineEndPoints runs
 * on creation and on each update, compares the handles with those of its last run, and gets the
 * two inner control points from GetControlPointPositions, which needs the circle found by
 * findCircleCentre.
 */
#include "ui/components/AttachSplineToUI.h"

#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(AttachSplineToUI)

static float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

static Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

void AttachSplineToUI::ReadFields(const Fields& fields) {
    fields.Require("leftHandle", m_LeftHandle);
    fields.Require("centreHandle", m_CentreHandle);
    fields.Require("rightHandle", m_RightHandle);
}

void AttachSplineToUI::PositionSplineEndPoints() {
    const std::array handles{m_LeftHandle.LocalPosition(), m_CentreHandle.LocalPosition(),
                             m_RightHandle.LocalPosition()};
    // The exchange stores the new positions while it compares, so handles at rest cost no rebuild.
    if (std::exchange(m_LastHandles, handles) == handles)
        return;
    const auto [left, centre, right] = handles;
    const auto [afterLeft, beforeRight] = GetControlPointPositions(left, centre, right);
    m_SplineComputer = Spline(
        {{.Position = {left, 0}, .Out = {afterLeft, 0}}, {.Position = {right, 0}, .In = {beforeRight, 0}}});
}

std::pair<Vector2, Vector2> AttachSplineToUI::GetControlPointPositions(Vector2 left, Vector2 centre,
                                                                       Vector2 right) {
    const auto pivot = findCircleCentre(left, centre, right);
    // The cross product is also zero when left and right sit opposite each other on the circle,
    // and k below divides by it.
    if (!pivot || Cross(left - *pivot, right - *pivot) == 0)
        return {left, right};
    const Vector2 a = left - *pivot, b = right - *pivot;
    const float q1 = dot(a, a), q2 = q1 + dot(a, b);
    // With the pivot at (0, 0), left (1, 0) and right (0, 1), q1 and q2 are both 1 and k is about
    // 0.552, which gives (1, 0.552) and (0.552, 1).
    const float k = 4.0f / 3 * (std::sqrt(2 * q1 * q2) - q2) / Cross(a, b);
    return {left + k * Perpendicular(a), right - k * Perpendicular(b)};
}

std::optional<Vector2> AttachSplineToUI::findCircleCentre(Vector2 a, Vector2 b, Vector2 c) {
    const Vector2 toB = b - a, toC = c - a;
    if (Cross(toB, toC) == 0)
        return std::nullopt;
    return a + Perpendicular(toB * dot(toC, toC) - toC * dot(toB, toB)) / (2 * Cross(toB, toC));
}

} // namespace Corvanta
