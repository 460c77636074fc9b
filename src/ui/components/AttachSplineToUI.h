#pragma once

#include "engine/motion/Spline.h"
#include "engine/scene/Component.h"

#include <array>

namespace Corvanta {

/// Keeps a curve on the circular arc through three handles, in the space of the handles' parent.
class AttachSplineToUI : public Component {
public:
    const Spline& CurrentSpline() const { return m_SplineComputer; }

    void PositionSplineEndPoints();

    /// The control points after `left` and before `right`. With no arc to follow, the curve is straight.
    static std::pair<Vector2, Vector2> GetControlPointPositions(Vector2 left, Vector2 centre, Vector2 right);

    /// Absent for three points on one line.
    static std::optional<Vector2> findCircleCentre(Vector2 a, Vector2 b, Vector2 c);

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override { PositionSplineEndPoints(); }
    void Update() override { PositionSplineEndPoints(); }

private:
    SceneObject m_LeftHandle, m_CentreHandle, m_RightHandle;
    std::array<Vector2, 3> m_LastHandles{};
    Spline m_SplineComputer{std::vector<Spline::Knot>(2)};
};

} // namespace Corvanta
