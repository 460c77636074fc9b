/*
 * Sets a scale from the camera's zoom level, on the object itself or through its IScalable. It
 * runs on enabling as well as each frame, so Construct has to come before that.
 */
#include "board/ScaleWithZoom.h"

#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(ScaleWithZoom)

void ScaleWithZoom::Construct(PositionBoardCamera& camera, BoardView& board) {
    m_BoardCamera = &camera;
    m_BoardView = &board;
}

void ScaleWithZoom::ReadFields(const Fields& fields) {
    fields.Read("findIScalable", m_FindIScalable);
    fields.Read("usePinsMaxScale", m_UsePinsMaxScale);
    fields.Read("zoomedOutScale", m_ZoomedOutScale);
    fields.Read("zoomedScale", m_zoomedScale);
}

void ScaleWithZoom::LateUpdate() {
    const float zoom = m_BoardCamera->NormalizedZoomLevel();
    if (m_lastZoom && Approximately(zoom, *m_lastZoom))
        return;
    m_lastZoom = zoom;

    const float zoomedOut = m_UsePinsMaxScale ? m_BoardView->PinsZoomedOutMaxScale() : m_ZoomedOutScale;
    // Zoom is 0 at the lowest height. With 0.75 there and 0.5 at the highest, a zoom of 0.5 gives
    // 0.625.
    const Vector2 scale(Lerp(m_zoomedScale, zoomedOut, zoom));
    if (!m_FindIScalable)
        Object().SetLocalScale(scale);
    else if (auto* target = Object().GetComponent<IScalable>())
        target->SetScale(scale);
}

} // namespace Corvanta
