#pragma once

#include "engine/Math.h"

#include <boost/describe.hpp>

#include <vector>

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
                        OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
                        InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack,
                        InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)

/// Exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

/// A smooth function through some points, level beyond the first and the last. It never overshoots
/// between two points, and through just two it is a straight line.
class Curve {
public:
    /// The points' x rises.
    Curve() : Curve(std::vector<Vector2>{{0, 0}, {1, 1}}) {}
    explicit Curve(std::vector<Vector2> points);

    float Evaluate(float x) const;

private:
    float SlopeAt(size_t index) const;

    std::vector<Vector2> m_Points;
};

} // namespace Corvanta
