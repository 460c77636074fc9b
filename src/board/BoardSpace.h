#pragma once

#include "engine/board/Camera.h"
#include "engine/scene/Assets.h"
#include "rules/content/BoardGeometry.h"

namespace Corvanta {

/// A place on the board, and the way that a piece there faces: degrees anticlockwise from the x axis.
struct BoardPose {
    Vector3 Position{};
    float Heading = 0;
};

/// Between points of the board (x to the right, z up the screen, y the height above it) and the local
/// space of the board's layers, in which its pieces lie.
namespace BoardSpace {

inline constexpr float kScale = Camera::kCanvasUnitsPerBoardUnit;

inline Vector3 PointOf(BoardPoint point) {
    return {point.X, 0, point.Z};
}

inline Vector2 ToLayer(Vector3 point) {
    return Vector2(point.x, point.z + point.y) * kScale;
}

inline Vector3 FromLayer(Vector2 position) {
    return Vector3(position.x, 0, position.y) / kScale;
}

inline void Place(SceneObject piece, const BoardPose& pose) {
    piece.SetLocalPosition(ToLayer(pose.Position));
    piece.SetLocalRotation(pose.Heading);
}

} // namespace BoardSpace

} // namespace Corvanta
