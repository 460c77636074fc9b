#include "hud/tickets/DestinationCardHighlight.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"

namespace Corvanta {

CORVANTA_COMPONENT(DestinationCardHighlight)

void DestinationCardHighlight::ReadFields(const Fields& fields) {
    fields.Require("segment", m_Segment);
    fields.Read("curveResolution", m_CurveResolution);
    fields.Read("offsetBounds", m_OffsetBounds);
    m_CurveResolution = std::max(2, m_CurveResolution);
}

void DestinationCardHighlight::SetData(SceneObject start, SceneObject end) {
    DrawCurvedLine(Object().WorldToLocal(start.WorldPosition()), Object().WorldToLocal(end.WorldPosition()));
}

void DestinationCardHighlight::DrawCurvedLine(Vector2 start, Vector2 end) {
    const Vector2 way = end - start;
    const Vector2 side = length(way) > 0 ? normalize(Vector2(-way.y, way.x)) : Vector2();
    const Vector2 control =
        (start + end) / 2.0f + side * glm::clamp(length(way), m_OffsetBounds.x, m_OffsetBounds.y);

    m_Points.clear();
    for (int i = 0; i < m_CurveResolution; ++i) {
        const float t = float(i) / float(m_CurveResolution - 1);
        m_Points.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    }
    DrawSegments();
}

void DestinationCardHighlight::DrawSegments() {
    while (Object().Children().size() + 1 < m_Points.size())
        m_Segment.Instantiate(Object());
    size_t from = 0;
    for (const SceneObject& segment : Object().Children()) {
        const Vector2 way = m_Points.at(from + 1) - m_Points[from];
        segment.SetSize({length(way), segment.Size().y});
        segment.SetLocalPosition(m_Points[from++] + way / 2.0f);
        segment.SetLocalRotation(glm::degrees(std::atan2(way.y, way.x)));
    }
    SetLineColour(m_Colour);
}

void DestinationCardHighlight::SetLineColour(Colour colour) {
    m_Colour = colour;
    for (Image* segment : Object().GetComponentsInChildren<Image>(true))
        segment->SetTint(colour);
}

} // namespace Corvanta
