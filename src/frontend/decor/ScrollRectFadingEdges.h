#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

class ScrollList;

/// Fades in a picture at each edge of a scrolled list beyond which there is more to see: fully once
/// `edgeFadeDistance` of content lies past that edge, not at all where the content ends at it.
///
/// It sits on the list. Fields: `leftFade`, `rightFade`, `topFade`, `bottomFade` (each optional) and
/// `edgeFadeDistance`, in the canvas's units.
class ScrollRectFadingEdges : public Component {
public:
    struct Alphas {
        float Left = 0, Right = 0, Top = 0, Bottom = 0;
    };
    /// With the content's offset from the viewport's top left corner (x to the right, y upwards) and both
    /// sizes.
    static Alphas EdgeAlphas(Vector2 contentPosition, Vector2 contentSize, Vector2 viewportSize,
                             float distance);

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;

private:
    ScrollList* m_ScrollRect = nullptr;
    SceneObject m_LeftFade, m_RightFade, m_TopFade, m_BottomFade;
    float m_edgeFadeDistance = 50;
};

} // namespace Corvanta
