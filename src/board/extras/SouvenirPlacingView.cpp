#include "board/extras/SouvenirPlacingView.h"

#include "core/data/Strings.h"

namespace Corvanta {

CORVANTA_COMPONENT(SouvenirPlacingView)

void SouvenirPlacingView::SetSouvenirType(Corvanta::SouvenirType type) {
    m_SouvenirType = type;
    m_BindingsManager->RowId = fmt::format("Souvenir{0}", type);
    m_BindingsManager->GetObject("SouvenirIcon").GetComponent<SouvenirIcon>()->SetIcon(type, "");
}

void SouvenirPlacingView::ShowPlacingVisuals(bool isShown) {
    m_BindingsManager->ShowSceneObject("Reticule", isShown);
    m_BindingsManager->ShowSceneObject("PlacingBG", isShown);
}

void SouvenirPlacingView::SetHoverState(bool isHovered) {
    InteractionHandler().SetHoverState(isHovered);
    Object().SetProperty("raised", isHovered);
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
