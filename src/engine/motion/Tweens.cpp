/*
 * Builds tweens for scene objects by pairing a function that reads a value with one that writes
 * it, and leaves the timing to Tween. Plain members go through Change, while rotation, paths and
 * named properties bring functions of their own.
 */
#include "engine/motion/Tweens.h"

namespace Corvanta::Tweens {
namespace {

// Both functions hold their own copy of the object, so the caller's need not outlive the call.
template <typename T>
Tween Change(SceneObject object, T (SceneObject::*get)() const, void (SceneObject::*set)(T) const, T end,
             float duration) {
    return Tween::To(object.AsTarget(), std::bind_front(get, object), std::bind_front(set, object), end,
                     duration);
}

} // namespace

Tween Move(SceneObject object, Vector2 worldPosition, float duration) {
    return Change(object, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, worldPosition,
                  duration);
}

Tween MoveLocal(SceneObject object, Vector2 localPosition, float duration) {
    return Change(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition,
                  duration);
}

Tween Scale(SceneObject object, Vector2 localScale, float duration) {
    return Change(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale, duration);
}

Tween Fade(SceneObject object, float alpha, float duration) {
    return Change(object, &SceneObject::Alpha, &SceneObject::SetAlpha, alpha, duration);
}

Tween Flip(SceneObject object, float degrees, float duration) {
    return Change(object, &SceneObject::Flip, &SceneObject::SetFlip, degrees, duration);
}

Tween Rotate(SceneObject object, float localDegrees, float duration) {
    // The start is the end less the shortest difference, so it may lie outside the usual range:
    // from 350 to 10 degrees the difference is 20, and the tween runs from -10 to 10.
    return Tween::To(
        object.AsTarget(), [=] { return localDegrees - DeltaAngle(object.LocalRotation(), localDegrees); },
        [=](float degrees) { object.SetLocalRotation(degrees); }, localDegrees, duration);
}

Tween FollowPath(SceneObject object, std::vector<Vector2> waypoints, float duration) {
    // Shared by both functions: the first fills it when the tween begins, since the curve starts
    // at the object's position at that moment, and the second reads it.
    const auto path = std::make_shared<std::optional<Spline>>();
    const auto begin = [=] {
        std::vector<Vector3> points{{object.WorldPosition(), 0}};
        for (const Vector2 waypoint : waypoints)
            points.emplace_back(waypoint, 0);
        *path = Spline::Through(points);
    };
    return Tween(
        object.AsTarget(), duration, [=](float t) { object.SetWorldPosition((*path)->PositionAt(t)); },
        begin);
}

Tween Property(SceneObject object, std::string name, float value, float duration) {
    return Tween::To(
        object.AsTarget(), [=] { return object.PropertyAs<float>(name); },
        [=](float current) { object.SetProperty(name, current); }, value, duration);
}

} // namespace Corvanta::Tweens
