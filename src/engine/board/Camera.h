#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// A pinhole that looks straight down on the board, whose plane is x and z, with z up the screen and y
/// the height above it. It shows the board by scaling and moving the one item that holds it.
///
/// Fields: `board`, and optionally `position` and `fieldOfView`.
class Camera : public Component {
public:
    Vector3 Position() const { return m_Position; }
    void SetPosition(Vector3 position);

    /// Vertical, in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees);

    /// Screen height / (2 × height × tan(field of view / 2)).
    float PixelsPerUnit() const;

    /// Where the ray through a screen point meets the level plane at `height`.
    Vector3 ScreenToBoard(Vector2 screenPosition, float height = 0) const;

    /// Height above the board shows as an offset up the screen.
    Vector2 BoardToScreen(Vector3 point) const;

    /// The item that holds the board, with the origin at its pivot. One board unit is
    /// `kCanvasUnitsPerBoardUnit` inside it.
    SceneObject Board() const { return m_Board; }
    void SetBoard(SceneObject board);
    static constexpr float kCanvasUnitsPerBoardUnit = 100;

protected:
    void ReadFields(const Fields& fields) override;
    void LateUpdate() override { PlaceBoard(); }

private:
    void PlaceBoard() const;

    SceneObject m_Board;
    Vector3 m_Position{0, 10, 0};
    float m_FieldOfView = 60;
};

} // namespace Corvanta
