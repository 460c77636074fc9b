#pragma once

#include "engine/Math.h"

#include <vector>

namespace Corvanta {

/// A chain of cubic Bézier curves, walked by arc length: equal steps of `fraction` are equally long.
class Spline {
public:
    /// A point with the control points before and after it.
    struct Knot {
        Vector3 Position{}, In{}, Out{};
    };

    explicit Spline(std::vector<Knot> knots);

    /// A smooth curve through the points.
    static Spline Through(const std::vector<Vector3>& points);

    float Length() const { return m_Lengths.back(); }
    Vector3 PositionAt(float fraction) const;

    /// Of length 1, or zero on a spline without length.
    Vector3 DirectionAt(float fraction) const;

private:
    /// The whole part of `parameter` picks the curve.
    Vector3 Evaluate(float parameter) const;

    std::vector<Knot> m_Knots;
    std::vector<float> m_Lengths;
};

} // namespace Corvanta
