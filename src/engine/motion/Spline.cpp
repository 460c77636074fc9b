/*
 * Samples each Bézier curve at even parameters on construction and stores the length walked up to
 * each sample. PositionAt looks a distance up in that table to find the parameter, and DirectionAt
 * compares two such positions.
 */
#include "engine/motion/Spline.h"

#include <algorithm>
#include <stdexcept>

namespace Corvanta {
namespace {

constexpr size_t kSamplesPerCurve = 64;

} // namespace

Spline::Spline(std::vector<Knot> knots) : m_Knots(std::move(knots)), m_Lengths{0} {
    if (m_Knots.size() < 2)
        throw std::invalid_argument("A spline needs two points or more");
    Vector3 previous = m_Knots.front().Position;
    for (size_t sample = 1; sample <= (m_Knots.size() - 1) * kSamplesPerCurve; ++sample) {
        const Vector3 point = Evaluate(float(sample) / kSamplesPerCurve);
        m_Lengths.push_back(m_Lengths.back() + distance(std::exchange(previous, point), point));
    }
}

Spline Spline::Through(const std::vector<Vector3>& points) {
    std::vector<Knot> knots;
    for (size_t i = 0; i < points.size(); ++i) {
        // At the first and last point the missing neighbour is the point itself. For x of 0, 6 and
        // 12 the middle handle is 2 and the first is 1.
        const Vector3 handle =
            (points[std::min(i + 1, points.size() - 1)] - points[std::max<size_t>(i, 1) - 1]) / 6.0f;
        knots.push_back({points[i], points[i] - handle, points[i] + handle});
    }
    return Spline(std::move(knots));
}

Vector3 Spline::PositionAt(float fraction) const {
    const float length = Clamp01(fraction) * Length();
    const size_t next = std::ranges::upper_bound(m_Lengths, length) - m_Lengths.begin();
    if (next == m_Lengths.size())
        return m_Knots.back().Position;
    // With stored lengths 0, 2 and 6, a distance of 3 lies a quarter into the second gap, so
    // sample is 1.25.
    const float sample = float(next - 1) + InverseLerp(m_Lengths[next - 1], m_Lengths[next], length);
    return Evaluate(sample / kSamplesPerCurve);
}

Vector3 Spline::DirectionAt(float fraction) const {
    constexpr float kReach = 0.002f;
    // Clamped before the offset as well, so that a fraction beyond an end still spans a piece of
    // the curve.
    const Vector3 step = PositionAt(Clamp01(fraction) + kReach) - PositionAt(Clamp01(fraction) - kReach);
    return length(step) > 0 ? normalize(step) : Vector3();
}

Vector3 Spline::Evaluate(float parameter) const {
    // The last knot has no curve of its own: its parameter gives the curve before it, at t = 1.
    const size_t curve = std::min(size_t(parameter), m_Knots.size() - 2);
    const Knot &from = m_Knots[curve], &to = m_Knots[curve + 1];
    const float t = parameter - float(curve), u = 1 - t;
    return u * u * u * from.Position + 3 * u * t * (u * from.Out + t * to.In) + t * t * t * to.Position;
}

} // namespace Corvanta
