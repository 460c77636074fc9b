#include "board/claims/TunnelDrawCardsView.h"

#include "app/audio/SFXController.h"
#include "board/ScreenPositioningService.h"
#include "engine/scene/Fields.h"
#include "hud/cards/hand/HandView.h"
#include "hud/popups/ToastManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(TunnelDrawCardsView)

void TunnelDrawCardsView::Construct(GameState& gameState, SFXController& sfx, HandView& hand,
                                    ScreenPositioningService& positioning, ToastManager& toasts) {
    m_GameState = &gameState;
    m_SfxController = &sfx;
    m_HandView = &hand;
    m_ScreenPositioningService = &positioning;
    m_ToastManager = &toasts;
}

void TunnelDrawCardsView::ReadFields(const Fields& fields) {
    fields.Require("trainCardViewTemplate", m_TrainCardViewTemplate);
    fields.Require("panel", m_PanelRect);
    fields.Require("discardPile", m_DiscardPile);
    fields.Require("trainCardLocators", m_TrainCardLocators);
    fields.Read("cardOffset", m_CardOffset);
    fields.Read("toastGap", m_ToastGap);
    fields.Read("cardDiscardMoveDuration", m_CardDiscardMoveDuration);
}

void TunnelDrawCardsView::Show(Vector3 point) {
    m_PanelRect.SetActive(true);
    UpdatePosition(point);
}

void TunnelDrawCardsView::UpdatePosition(Vector3 point) {
    m_Point = point;
    // Over a tunnel at the board's edge, the cards still have to be read.
    const Vector2 room = glm::max(Object().LocalRect().Max - m_PanelRect.Size() / 2.0f, 0.0f);
    m_PanelRect.SetLocalPosition(
        glm::clamp(m_ScreenPositioningService->GameToPointInUI(point, Object()) + m_CardOffset, -room, room));
    KeepClearOfToast();
}

void TunnelDrawCardsView::KeepClearOfToast() {
    const std::optional<Rect> toast = m_ToastManager->GetShownRect();
    if (!toast)
        return;
    const Rect panel = m_PanelRect.ScreenRect();
    const bool isBeside = panel.Max.x <= toast->Min.x || panel.Min.x >= toast->Max.x;
    const float overlap = panel.Max.y - (toast->Min.y - m_ToastGap);
    if (!isBeside && overlap > 0)
        m_PanelRect.SetScreenPosition(m_PanelRect.ScreenPosition() - Vector2{0, overlap});
}

void TunnelDrawCardsView::LateUpdate() {
    if (m_PanelRect.IsActive())
        UpdatePosition(m_Point);
}

Task<> TunnelDrawCardsView::AddCard(TrainColourType colour, SceneObject drawDeck, bool isTax) {
    const SceneObject slot = m_TrainCardLocators.at(m_Cards.size());
    m_SfxController->Play("SFX_TunnelDrawCards");
    const Weak<TrainCardView> card =
        m_Cards.emplace_back(&TrainCardView::Create(m_TrainCardViewTemplate, Object()));
    CardPose::Matching(drawDeck).FaceDown().ApplyTo(card->Object());
    card->SetTheme(*m_GameState);
    card->SetCardColour(colour);

    co_await m_HandView->MoveCardSequenceGeneric(*card, colour, false, CardPose::Matching(slot));
    if (!card)
        co_return;
    card->Object().SetParent(slot);
    card->SetCardPosition({0, 0});
    card->ShowTunnelTaxHighlight(true, isTax);
}

Task<> TunnelDrawCardsView::DiscardCards(SceneObject discardPile) {
    const CardPose pile{(discardPile ? discardPile : m_DiscardPile).WorldPosition()};
    const Sequence discard(this);
    // The panel is flat: the cards stack at the pile by their order under the view, the first at the bottom.
    for (const auto& card : m_Cards) {
        if (!card)
            continue;
        card->ShowTunnelTaxHighlight(false, false);
        card->Object().SetParent(Object());
        discard.Join(pile.MoveTo(card->Object(), m_CardDiscardMoveDuration));
    }
    return discard.OnComplete([this] { ClearCards(); }).Done();
}

void TunnelDrawCardsView::ClearCards() {
    for (const auto& card : std::exchange(m_Cards, {}))
        if (card)
            Dismiss(card->Object());
}

} // namespace Corvanta
