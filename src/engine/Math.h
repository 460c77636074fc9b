#pragma once

#include "core/data/Colour.h"

#include <glm/glm.hpp>

namespace Corvanta {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

/// `Min` is the bottom left corner.
struct Rect {
    Vector2 Min{}, Max{};

    Vector2 Size() const { return Max - Min; }
    Vector2 Centre() const { return (Min + Max) / 2.0f; }
    bool Contains(Vector2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool Contains(const Rect& other) const {
        return other.Min.x >= Min.x && other.Max.x <= Max.x && other.Min.y >= Min.y && other.Max.y <= Max.y;
    }
    /// Rectangles that only touch do not.
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Exact at both ends.
template <typename T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from * (1 - t) + to * t;
}
Colour LerpUnclamped(const Colour& from, const Colour& to, float t);

template <typename T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxStep);

/// The shortest turn from one angle to another, in degrees.
float DeltaAngle(float from, float to);

/// One step of a critically damped approach. The caller keeps `velocity` between steps.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);

/// Halves go to the even neighbour.
int RoundToInt(float value);

} // namespace Corvanta
