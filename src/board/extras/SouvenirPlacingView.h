#pragma once

#include "board/extras/SouvenirIcon.h"
#include "engine/motion/Easing.h"
#include "engine/motion/Tween.h"
#include "hud/cards/hand/HandInteractionHandler.h"

namespace Corvanta {

/// One souvenir in the tray. It is held and dragged like a card, and aims with a reticule. Its shadow lifts
/// under a pointer that rests on it, and fades while it is carried.
class SouvenirPlacingView : public Component, public IHandPlayable {
public:
    Event<const PointerEvent&> OnSouvenirDragStart, OnSouvenirDrag;
    Event<> OnSouvenirDragEnd, OnSouvenirClick;
    Event<SouvenirPlacingView&> OnSouvenirPointerEnter, OnSouvenirPointerExit;

    void SetSouvenirType(Corvanta::SouvenirType type);
    Corvanta::SouvenirType SouvenirType() const { return m_SouvenirType; }
    void ShowPlacingVisuals(bool isShown);
    void SetHoverState(bool isHovered);

    // In the UI's world space.
    Vector2 ReticulePos() const { return m_BindingsManager->GetObject("Reticule").WorldPosition(); }
    /// Puts the reticule, the point that the souvenir drops on, at a point of the screen, in pixels.
    void AimAt(Vector2 screenPoint) const {
        m_BindingsManager->GetObject("Reticule").SetScreenPosition(screenPoint);
    }
    Vector2 IconPos() const { return m_BindingsManager->GetObject("SouvenirIcon").WorldPosition(); }

    HandInteractionHandler& InteractionHandler() const {
        return *Object().GetComponent<HandInteractionHandler>();
    }
    void SetSelected(bool isSelected) { InteractionHandler().SetSelected(isSelected); }
    void SetFollowLocator(bool follows) { InteractionHandler().SetFollowLocator(follows); }
    Button& GetButton() const { return m_BindingsManager->GetBinding<BindButton>("CardButton")->Widget(); }

    void HandleDragStart(const PointerEvent& event) override;
    void HandleDragUpdate(const PointerEvent& event) override { OnSouvenirDrag(event); }
    void HandleDragEnd() override;
    void HandlePointerEnter() override { OnSouvenirPointerEnter(*this); }
    void HandlePointerExit() override { OnSouvenirPointerExit(*this); }
    void HandlePointerDown() override { OnSouvenirClick(); }
    void HandlePointerUp() override {}

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;

private:
    Weak<BindingManager> m_BindingsManager;
    SceneObject m_Shadow;
    Curve m_ShadowAnimationCurve;
    float m_ShadowAnimationDuration = 0.1f, m_ShadowFadeDuration = 0.15f, m_ShadowMoveAmount = 4;
    float m_InitialShadowY = 0;
    Tween m_ShadowMove, m_ShadowScale, m_ShadowFade;
    Corvanta::SouvenirType m_SouvenirType = Corvanta::SouvenirType::None;
};

} // namespace Corvanta
