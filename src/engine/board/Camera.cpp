#include "engine/board/Camera.h"

#include "engine/qt/SceneNode.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"

namespace Corvanta {
namespace {

constexpr float kMinHeight = 0.01f;

Vector2 ScreenCentre() {
    return Vector2(Screen::Width(), Screen::Height()) / 2.0f;
}

} // namespace

CORVANTA_COMPONENT(Camera)

void Camera::ReadFields(const Fields& fields) {
    fields.Read("position", m_Position);
    fields.Read("fieldOfView", m_FieldOfView);
    SceneObject board;
    fields.Require("board", board);
    SetBoard(board);
}

void Camera::SetBoard(SceneObject board) {
    if (m_Board)
        SceneNode::Of(m_Board).IsBoard = false;
    m_Board = board;
    if (m_Board)
        SceneNode::Of(m_Board).IsBoard = true;
    PlaceBoard();
}

void Camera::SetPosition(Vector3 position) {
    m_Position = position;
    PlaceBoard();
}

void Camera::SetFieldOfView(float degrees) {
    m_FieldOfView = std::clamp(degrees, 1.0f, 179.0f);
    PlaceBoard();
}

float Camera::PixelsPerUnit() const {
    const float height = std::max(m_Position.y, kMinHeight);
    return float(Screen::Height()) / (2 * height * std::tan(glm::radians(m_FieldOfView) / 2));
}

Vector3 Camera::ScreenToBoard(Vector2 screenPosition, float height) const {
    const float wayDown = 1 - height / std::max(m_Position.y, kMinHeight);
    const Vector2 offset = (screenPosition - ScreenCentre()) / PixelsPerUnit() * wayDown;
    return {m_Position.x + offset.x, height, m_Position.z + offset.y};
}

Vector2 Camera::BoardToScreen(Vector3 point) const {
    return ScreenCentre() +
           Vector2(point.x - m_Position.x, point.z - m_Position.z + point.y) * PixelsPerUnit();
}

void Camera::PlaceBoard() const {
    if (!m_Board)
        return;
    m_Board.SetLocalScale(Vector2(PixelsPerUnit() / (kCanvasUnitsPerBoardUnit * Screen::CanvasScale())));
    m_Board.SetScreenPosition(BoardToScreen({0, 0, 0}));
}

} // namespace Corvanta
