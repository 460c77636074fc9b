#pragma once

#include "core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// Content that moves under the wheel, a drag or the selection. Rows are templates instantiated under
/// `Content`, and `SetSiblingIndex` moves them.
///
/// Fields: `sheet`, the item that moves, and optionally `scrollbar`.
class ScrollList : public Component, public IPointerHandler, public IDragHandler, public IScrollHandler {
public:
    SceneObject Content() const;

    /// From 0 to 1 on each axis; y is 1 at the top.
    Vector2 NormalisedPosition() const;
    void SetNormalisedPosition(Vector2 position);

    /// Moves no further than it takes to show the whole row.
    void ScrollTo(SceneObject row);

    Event<Vector2> OnScrolled;

    void OnPointerDown(const PointerEvent&) override { m_Velocity = 0; }
    void OnBeginDrag(const PointerEvent&) override { m_IsDragged = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { m_IsDragged = false; }
    void OnScroll(const PointerEvent& event) override;

protected:
    void ReadFields(const Fields& fields) override;
    void LateUpdate() override;

private:
    bool IsHorizontal() const;

    /// The direction in which the content goes on.
    Vector2 Onwards() const { return IsHorizontal() ? Vector2(1, 0) : Vector2(0, -1); }

    // How far the content has moved, and how far it can.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);

    void Glide();
    void FollowSelection();

    SceneObject m_Sheet, m_FollowedSelection;
    float m_Velocity = 0, m_DraggedInFrame = 0;
    bool m_IsDragged = false;
};

} // namespace Corvanta
