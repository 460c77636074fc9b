#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// A pinhole that looks straight down on the board, whose plane is x and z, with z up the screen and y
/// the height above it. It shows the board by scaling and moving the one item that holds it.
class Camera : public Component {
public:
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    /// Vertical, in degrees.
    float FieldOfView() const;
    void SetFieldOfView(float degrees);

    /// Screen height / (2 × height × tan(field of view / 2)).
    float PixelsPerUnit() const;

    /// Where the ray through a screen point meets the level plane at `height`.
    Vector3 ScreenToBoard(Vector2 screenPosition, float height = 0) const;

    /// Height above the board shows as an offset up the screen.
    Vector2 BoardToScreen(Vector3 point) const;

    /// The item that holds the board. One board unit is `kCanvasUnitsPerBoardUnit` inside it.
    SceneObject Board() const;
    static constexpr float kCanvasUnitsPerBoardUnit = 100;
};

/// A part of the board that can be hit: a circle or a rectangle, in its object's pose. The topmost wins.
class Collider : public Component {
public:
    void SetCircle(float radius);
    void SetRectangle(Vector2 size);
    bool Contains(Vector2 screenPosition) const;
};

} // namespace Corvanta
