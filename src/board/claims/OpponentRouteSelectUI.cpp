#include "board/claims/OpponentRouteSelectUI.h"

#include "board/ScreenPositioningService.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(OpponentRouteSelectUI)

void OpponentRouteSelectUI::Construct(ScreenPositioningService& positioning, GameState& gameState) {
    m_ScreenPositioningService = &positioning;
    m_GameState = &gameState;
}

void OpponentRouteSelectUI::ReadFields(const Fields& fields) {
    fields.Require("trainCardViewTemplate", m_TrainCardViewTemplate);
    fields.Read("cardOffset", m_CardOffset);
}

void OpponentRouteSelectUI::ShowOpponentRouteClaimCard(TrainColourType colour, int count,
                                                       TrainColourType extraColour, int extraCount,
                                                       Vector3 point) {
    if (!m_OpponentRouteClaimCardView)
        m_OpponentRouteClaimCardView = &TrainCardView::Create(m_TrainCardViewTemplate, Object());
    TrainCardView& card = *m_OpponentRouteClaimCardView;
    card.SetTheme(*m_GameState);
    card.SetFollowLocator(false);
    card.Object().SetActive(true);
    card.SetCardColour(colour);
    card.ShowReticule(true);
    card.SetTiltState(true);
    card.SetDragCount(count);
    card.SetExtraTrainCounts(extraCount, extraColour);
    UpdatePosition(point);
}

void OpponentRouteSelectUI::UpdatePosition(Vector3 point) {
    m_Point = point;
    if (m_OpponentRouteClaimCardView && m_OpponentRouteClaimCardView->Object().IsActive())
        m_OpponentRouteClaimCardView->Object().SetWorldPosition(
            m_ScreenPositioningService->WorldToUIPosition(point) + m_CardOffset);
}

void OpponentRouteSelectUI::HideOpponentRouteClaimCard() {
    if (m_OpponentRouteClaimCardView)
        m_OpponentRouteClaimCardView->Object().SetActive(false);
}

} // namespace Corvanta
