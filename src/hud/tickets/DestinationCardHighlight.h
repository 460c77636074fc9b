#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// An arc on the board between a ticket's two cities, which bulges further the longer it is.
///
/// Fields: `segment`, the template of one straight piece, and `curveResolution`, `offsetBounds`.
class DestinationCardHighlight : public Component {
public:
    void SetData(SceneObject start, SceneObject end);
    /// In this object's own space.
    void DrawCurvedLine(Vector2 start, Vector2 end);
    void SetLineColour(Colour colour);
    void SetEnabled(bool isEnabled) { Object().SetActive(isEnabled); }
    const std::vector<Vector2>& Points() const { return m_Points; }

protected:
    void ReadFields(const Fields& fields) override;

private:
    void DrawSegments();

    Template m_Segment;
    int m_CurveResolution = 10;
    Vector2 m_OffsetBounds{0, 3};
    Colour m_Colour;
    std::vector<Vector2> m_Points;
};

} // namespace Corvanta
