#pragma once

#include "engine/input/Pointer.h"
#include "engine/motion/Easing.h"
#include "hud/cards/TrainCardLocator.h"
#include "hud/cards/hand/IHandPlayable.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// Makes something held feel alive: it pops up, swells under a press, dims, is dragged and glides home.
///
/// Its object has an `IHandPlayable` and a `BindingManager` with "Panel", "CardButton" and
/// "DisabledCardButton". A press reaches either the button or this handler, so it is reported once.
/// Field: `renderer`, an item with a `brightness` from 0 to 1.
class HandInteractionHandler : public Component, public IPointerHandler, public IDragHandler {
public:
    bool IsLowered = false, IsDragEnabled = false, IsDragging = false;
    /// Without one it stays as it is: no popping, dimming or following.
    Weak<TrainCardLocator> TargetLocator;
    bool IgnoreLocator = false;
    Vector2 OffsetPos{};

    void SetTargetLocator(TrainCardLocator* locator, bool jump);
    void SetFollowLocator(bool follow);
    void SetSnapToPosition(bool snap) { m_SnapToPosition = snap; }
    void SetPositionOffset(Vector2 offset) { OffsetPos = offset; }

    void SetClickable(bool isClickable);
    void SetDragEnabled(bool isEnabled) { IsDragEnabled = isEnabled; }
    void ForceEndDrag();

    void SetSelected(bool isSelected) { m_IsSelected = isSelected; }
    bool IsClickable() const { return m_IsClickable; }
    void SetHoverState(bool isHovered);
    void SetHighlightedState(bool isHighlighted);
    void UpdateLowered(bool isLowered);
    void SetNewDimmableMaterial(SceneObject renderer) { m_Renderer = renderer; }
    float PopRate() const { return m_PopRate; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void OnButtonClicked();
    void UpdatePop();
    void UpdatePressScale();
    void UpdateBrightness();
    void FollowLocator();

    Weak<BindingManager> m_BindingsManager;
    IHandPlayable* m_Handler = nullptr;
    SceneObject m_Renderer, m_Panel, m_Button;

    float m_BrightnessRate = 50, m_HoverPopAmount = 35, m_PopRate = 5;
    float m_HoverScale = 1.15f, m_HoverScaleRate = 10, m_SmoothingFactorOnReturn = 0.5f;
    Curve m_PopUpCurve, m_PopDownCurve;

    bool m_IsHovered = false, m_IsPointerDown = false, m_IsSelected = false, m_IsClickable = false;
    bool m_SnapToPosition = false;
    PointerButton m_DragButton = PointerButton::Left;
    float m_Brightness = 1, m_CurrentPopPercent = 0, m_PopMultiplier = 1, m_PressPercent = 0;
    Vector2 m_Velocity{};
};

} // namespace Corvanta
