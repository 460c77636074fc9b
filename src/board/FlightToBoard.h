#pragma once

#include "board/ScreenPositioningService.h"
#include "engine/motion/Tween.h"

namespace Corvanta {

/// Flies a piece through the UI onto a point of the board, where it has the size of one that lies there with
/// `scaleOnBoard`. It aims anew in each frame, since the camera may move.
inline Tween FlyToBoard(SceneObject piece, Vector3 point, float scaleOnBoard,
                        const ScreenPositioningService& positioning, float duration) {
    const auto start = std::make_shared<std::pair<Vector2, Vector2>>();
    const auto fly = [=](float t) {
        piece.SetWorldPosition(LerpUnclamped(start->first, positioning.WorldToUIPosition(point), t));
        piece.SetLocalScale(
            LerpUnclamped(start->second, Vector2(scaleOnBoard * positioning.BoardScale()), t));
    };
    return Tween(piece.AsTarget(), duration, fly,
                 [=] { *start = {piece.WorldPosition(), piece.LocalScale()}; });
}

} // namespace Corvanta
