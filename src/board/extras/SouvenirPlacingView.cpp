#include "board/extras/SouvenirPlacingView.h"

#include "core/data/Strings.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(SouvenirPlacingView)

void SouvenirPlacingView::ReadFields(const Fields& fields) {
    m_BindingsManager = Object().GetComponent<BindingManager>();
    fields.Require("shadow", m_Shadow);
    fields.Read("shadowAnimationCurve", m_ShadowAnimationCurve);
    fields.Read("shadowAnimationDuration", m_ShadowAnimationDuration);
    fields.Read("shadowFadeDuration", m_ShadowFadeDuration);
    fields.Read("shadowMoveAmount", m_ShadowMoveAmount);
}

void SouvenirPlacingView::OnCreated() {
    m_InitialShadowY = m_Shadow.LocalPosition().y;
}

void SouvenirPlacingView::SetSouvenirType(Corvanta::SouvenirType type) {
    m_SouvenirType = type;
    m_BindingsManager->RowId = fmt::format("Souvenir{0}", type);
    const SceneObject holder = m_BindingsManager->GetObject("SouvenirIcon");
    if (!holder)
        throw std::logic_error("Missing a souvenir icon on " + Object().Name());
    SouvenirIcon* icon = holder.GetComponent<SouvenirIcon>();
    if (!icon)
        throw std::logic_error("Missing an SouvenirIcon component on " + holder.Name());
    icon->SetIcon(type, "");
}

// The shadow stays under a souvenir that is carried off: it fades rather than follow.
void SouvenirPlacingView::ShowPlacingVisuals(bool isShown) {
    m_BindingsManager->ShowSceneObject("Reticule", isShown);
    m_BindingsManager->ShowSceneObject("PlacingBG", isShown);
    m_ShadowFade.Kill();
    m_ShadowFade =
        Tweens::Fade(m_Shadow, isShown ? 0.0f : 1.0f, m_ShadowFadeDuration).SetEase(Ease::InOutQuad);
}

// Lifted, the souvenir stands higher over a smaller shadow.
void SouvenirPlacingView::SetHoverState(bool isHovered) {
    InteractionHandler().SetHoverState(isHovered);
    const Vector2 at{m_Shadow.LocalPosition().x,
                     isHovered ? m_InitialShadowY - m_ShadowMoveAmount : m_InitialShadowY};
    m_ShadowMove.Kill();
    m_ShadowMove = Tweens::MoveLocal(m_Shadow, at, m_ShadowAnimationDuration).SetEase(m_ShadowAnimationCurve);
    m_ShadowScale.Kill();
    const float scale = isHovered ? 0.8f : 1.0f;
    m_ShadowScale = Tweens::Scale(m_Shadow, {scale, scale}, 0.1f).SetEase(m_ShadowAnimationCurve);
}

void SouvenirPlacingView::HandleDragStart(const PointerEvent& event) {
    ShowPlacingVisuals(true);
    SetSelected(true);
    SetFollowLocator(false);
    OnSouvenirDragStart(event);
}

void SouvenirPlacingView::HandleDragEnd() {
    ShowPlacingVisuals(false);
    OnSouvenirDragEnd();
}

} // namespace Corvanta
