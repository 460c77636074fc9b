#include "frontend/decor/ScrollRectFadingEdges.h"

#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "engine/widgets/ScrollList.h"

namespace Corvanta {

CORVANTA_COMPONENT(ScrollRectFadingEdges)

void ScrollRectFadingEdges::ReadFields(const Fields& fields) {
    fields.Read("leftFade", m_LeftFade);
    fields.Read("rightFade", m_RightFade);
    fields.Read("topFade", m_TopFade);
    fields.Read("bottomFade", m_BottomFade);
    fields.Read("edgeFadeDistance", m_edgeFadeDistance);
}

void ScrollRectFadingEdges::OnCreated() {
    m_ScrollRect = Object().GetComponent<ScrollList>();
}

ScrollRectFadingEdges::Alphas ScrollRectFadingEdges::EdgeAlphas(Vector2 position, Vector2 content,
                                                                Vector2 viewport, float distance) {
    if (distance <= 0)
        return {};
    return {.Left = Clamp01(-position.x / distance),
            .Right = Clamp01((content.x + position.x - viewport.x) / distance),
            .Top = Clamp01(position.y / distance),
            .Bottom = Clamp01((content.y - position.y - viewport.y) / distance)};
}

void ScrollRectFadingEdges::Update() {
    if (!m_ScrollRect)
        return;
    const SceneObject content = m_ScrollRect->Content();
    const float scale = Screen::CanvasScale();
    if (!content || scale <= 0)
        return;
    const Rect view = Object().ScreenRect(), sheet = content.ScreenRect();
    const Vector2 position{sheet.Min.x - view.Min.x, sheet.Max.y - view.Max.y};
    const Alphas alphas =
        EdgeAlphas(position / scale, sheet.Size() / scale, view.Size() / scale, m_edgeFadeDistance);
    for (const auto& [fade, alpha] :
         {std::pair{m_LeftFade, alphas.Left}, std::pair{m_RightFade, alphas.Right},
          std::pair{m_TopFade, alphas.Top}, std::pair{m_BottomFade, alphas.Bottom}})
        if (fade)
            fade.SetAlpha(alpha);
}

} // namespace Corvanta
