/*
 * Stateless helpers for interpolation, angles and smoothing; what SmoothDamp must remember stays
 * with its caller.
 */
#include "engine/Math.h"

#include <cmath>

namespace Corvanta {

Colour LerpUnclamped(const Colour& from, const Colour& to, float t) {
    return {LerpUnclamped(from.R, to.R, t), LerpUnclamped(from.G, to.G, t), LerpUnclamped(from.B, to.B, t),
            LerpUnclamped(from.A, to.A, t)};
}

// Equal ends give 0 instead of a division by zero. Ends may be reversed: from 10 to 0, a value of
// 4 gives 0.6.
float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

// The tolerance is relative, 0.001 at 1000, so nothing but 0 itself is approximately 0.
bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target
                                                 : current + std::copysign(maxStep, target - current);
}

// From 350 to 10 the difference of -340 becomes a turn of 20.
float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    // The exact solution of the spring, so the path is the same at any frame rate.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const Vector2 offset = current - target;
    const Vector2 drift = (velocity + frequency * offset) * deltaTime;
    // Uses the drift made from the old velocity, so it must follow it.
    velocity = (velocity - frequency * drift) * decay;
    return target + (offset + drift) * decay;
}

int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

} // namespace Corvanta
