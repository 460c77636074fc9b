#pragma once

#include "engine/motion/Spline.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

/// The everyday tweens of a scene object. Each starts from where the object is when it begins, and has
/// the object as its target.
namespace Corvanta::Tweens {

Tween Move(SceneObject object, Vector2 worldPosition, float duration);
Tween MoveLocal(SceneObject object, Vector2 localPosition, float duration);
Tween Scale(SceneObject object, Vector2 localScale, float duration);
Tween Fade(SceneObject object, float alpha, float duration);
Tween Flip(SceneObject object, float degrees, float duration);

/// The short way round.
Tween Rotate(SceneObject object, float localDegrees, float duration);

/// At an even pace along the smooth curve through these points, in world space.
Tween FollowPath(SceneObject object, std::vector<Vector2> waypoints, float duration);

/// A numeric property that the template declares.
Tween Property(SceneObject object, std::string name, float value, float duration);

} // namespace Corvanta::Tweens
