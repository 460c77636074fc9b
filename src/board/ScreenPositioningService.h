#pragma once

#include "engine/board/Camera.h"
#include "engine/system/Screen.h"

namespace Corvanta {

/// Converts between points of the board, screen pixels, fractions of the screen and the UI's world space.
class ScreenPositioningService {
public:
    explicit ScreenPositioningService(Camera& camera) : m_MainCamera(camera) {}

    Vector2 GameToScreenPoint(Vector3 point) const { return m_MainCamera.BoardToScreen(point); }
    Vector2 GameToViewPoint(Vector3 point) const { return GameToScreenPoint(point) / ScreenSize(); }
    Vector2 WorldToUIPosition(Vector3 point) const {
        return GameToScreenPoint(point) / Screen::CanvasScale();
    }

    Vector2 UIToScreenPoint(Vector2 position) const { return position * Screen::CanvasScale(); }
    Vector2 UIPosToViewPoint(Vector2 position) const { return UIToScreenPoint(position) / ScreenSize(); }
    /// The point of the board that lies under it.
    Vector3 UIToWorldPosition(Vector2 position) const {
        return m_MainCamera.ScreenToBoard(UIToScreenPoint(position));
    }

    // These give a local position for a child of `parent`.
    Vector2 ScreenToPointInUI(Vector2 screenPoint, SceneObject parent) const {
        return parent.WorldToLocal(screenPoint / Screen::CanvasScale());
    }
    Vector2 GameToPointInUI(Vector3 point, SceneObject parent) const {
        return parent.WorldToLocal(WorldToUIPosition(point));
    }

    /// How much larger the board's layers are drawn than the UI.
    float BoardScale() const { return m_MainCamera.Board().WorldScale().x; }

private:
    static Vector2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

    Camera& m_MainCamera;
};

} // namespace Corvanta
