/*
 * Maps progress to eased progress, and interpolates smoothly through points. The free Evaluate
 * derives a family and a form from an Ease's place in the enum, so the enum and kFamilies have to
 * keep the same order. Curve checks its points once, on construction, and its later divisions rely
 * on that check.
 */
#include "engine/motion/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Corvanta {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A fall and three ever smaller hops, each a parabola, played backwards.
float BounceIn(float t) {
    constexpr struct {
        float End, Peak, Height;
    } kHops[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {2.75f, 2.625f, 0.015625f}};
    const float time = (1 - t) * kHops[3].End;
    // Only three hops are searched: when none matches, the result points at the fourth. At t =
    // 0.5, time is 1.375, which is in the second hop, and the value is 0.25 - 0.015625 = 0.234375.
    const auto& hop = *std::find_if(kHops, kHops + 3, [&](const auto& hop) { return time < hop.End; });
    return hop.Height - (time - hop.Peak) * (time - hop.Peak);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms mirror it.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    BounceIn,
};

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are answered here because not every family meets them: the exponential one gives
    // about 0.001 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // OutQuad is 5, so index 4 picks family 1 and form 1: at 0.5 it gives 1 - 0.25 = 0.75.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

Curve::Curve(std::vector<Vector2> points) : m_Points(std::move(points)) {
    const auto isOutOfOrder = [](Vector2 a, Vector2 b) { return a.x >= b.x; };
    if (m_Points.empty() || std::ranges::adjacent_find(m_Points, isOutOfOrder) != m_Points.end())
        throw std::invalid_argument("A curve needs points whose x rises");
}

float Curve::Evaluate(float x) const {
    const size_t next = std::ranges::upper_bound(m_Points, x, {}, &Vector2::x) - m_Points.begin();
    // A curve of one point always returns here, so SlopeAt can count on two.
    if (next == 0 || next == m_Points.size())
        return (next == 0 ? m_Points.front() : m_Points.back()).y;

    const Vector2 from = m_Points[next - 1], to = m_Points[next];
    const float width = to.x - from.x, t = (x - from.x) / width;
    const float bulge = width * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return LerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) + bulge;
}

// The harmonic mean of the two sides, and level at a peak: that is what prevents overshoot.
float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [&](size_t i) {
        const Vector2 step = m_Points[i + 1] - m_Points[i];
        return step.y / step.x;
    };
    // At either end both sides are the same segment, whose slope is then the result. Inside,
    // slopes of 1 and 3 give 1.5.
    const float before = slopeAfter(std::max<size_t>(index, 1) - 1);
    const float after = slopeAfter(std::min(index, m_Points.size() - 2));
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

} // namespace Corvanta
