#include "app/analytics/CorvantaAnalytics.h"
#include "app/audio/SFXController.h"
#include "app/libs/analytics/AnalyticsEvent.h"
#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/extras/SouvenirView.h"
#include "engine/input/Pointer.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "session/viewstates/turn/MakeMoveViewState.h"

namespace Corvanta {

void MakeMoveViewState::OnHandCardDragStartCB(TrainColourType colour) {
    ShowClaimableRoutes(colour);
}

void MakeMoveViewState::OnHandCardDragUpdateCB(TrainColourType colour, Vector2 screenPosition) {
    m_IsDraggingCard = true;
    // The camera follows the card near the edges of the screen.
    m_PositionBoardCamera->UpdateDragTarget(screenPosition);

    // A notice or a panel over the board hides what lies under it from the card too.
    const bool isCovered = HitTest::IsOverUI(screenPosition);
    Route hovered;
    const bool hasRoute =
        !isCovered && m_BoardView->GetRouteUnderCursor(screenPosition,
                                                       m_cachedCurrentAvailableRoutesForDragAction, hovered);
    std::string city;
    const bool hasCity = !isCovered && m_BoardView->GetCityUnderCursor(screenPosition, city);

    bool isChanged = false;
    if (hasRoute) {
        if (!m_SelectedRoute || !(*m_SelectedRoute == hovered)) {
            m_SelectedRoute = hovered;
            isChanged = true;
        }
        if (!hasCity) {
            m_SelectedStationId.reset();
            if (isChanged)
                m_BoardView->ShowRouteSelected({}, false);
        }
    } else {
        m_SelectedRoute.reset();
        if (!hasCity)
            m_SelectedStationId.reset();
    }
    if (hasCity) {
        const bool isOtherCity = m_SelectedStationId != city;
        m_SelectedStationId = city;
        if (isChanged || isOtherCity) {
            m_BoardView->ShowRouteSelected({}, false);
            isChanged = true;
        }
    }

    m_BoardView->ShowRouteSelected(hovered, hasRoute);
    // Asked also without a city, so that the city the card has left goes out.
    m_BoardView->ShowCitySelected(
        city, hasCity && CityUtilities::IsStationClaimable(*m_GameState, LocalPlayerId(), city));

    CardList cards;
    const bool isRoutePayable =
        hasRoute && RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, hovered, m_SelectedTrainCard,
                                                                   LocalPlayerId(), cards);
    const bool isCityPayable =
        !isRoutePayable && hasCity &&
        CityUtilities::GetBestCardsForStationClaim(*m_GameState, LocalPlayerId(), m_SelectedTrainCard);
    if (isRoutePayable) {
        const RouteRawData& row = m_GameState->RouteRow(hovered.RouteId);
        if (isChanged) {
            m_SfxController->Play("SFX_CardPointerRouteHover", 1, true);
            TryShowMandalaHighlight(hovered);
            if (m_IsSouvenirRuleEnabled)
                m_SouvenirView->ShowSouvenirsForRoute(LocalPlayer(), hovered.RouteId);
        }
        m_ClaimRoutePreview->ShowPreview(LocalPlayerId(), row.TrackLength);
        TryShowMountainRoutePreview(hovered, row);
    } else if (isCityPayable) {
        if (isChanged)
            m_SfxController->Play("SFX_CardPointerRouteHover", 1, true);
    } else {
        m_SouvenirView->HideHighlights();
        m_SouvenirView->ClearNodeSouvenirIcons();
    }
    ShowClaimCardPreview(colour, hasRoute ? std::optional(hovered) : std::nullopt,
                         hasCity ? std::optional(city) : std::nullopt);
}

void MakeMoveViewState::LeaveDraggingState(TrainColourType colour) {
    m_IsDraggingCard = false;
    m_HasTriggeredMandalaTooltip = false;
    m_PositionBoardCamera->RemoveDragTarget();
    HideClaimableRoutes();
    if (colour != TrainColourType::Uninitialised) {
        m_HandView->SetTrainCounts(colour, 0, TrainColourType::Rainbow, 0);
        m_HandView->ShowCardSelectionIndicator(colour, false);
    }
    m_HandView->HideClaimHighlights();
    // The dragged colour stays selected for the drop.
    SetSelectedCard(colour, false);
}

void MakeMoveViewState::OnHandCardDragEndCB(TrainColourType colour, Vector2 screenPosition) {
    LeaveDraggingState(colour);
    TrainCardView* stack = SelectedStack();
    const auto routes = RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(
        *m_GameState, LocalPlayerId(), m_SelectedTrainCard);
    // A card dropped on a notice or a panel over the board claims nothing that it hides, and presses none of
    // its buttons: it goes back to the hand.
    const bool isCovered = HitTest::IsOverUI(screenPosition);
    Route route;
    if (!isCovered && m_BoardView->GetRouteUnderCursor(screenPosition, routes, route) &&
        IsClaimRouteValid(route, screenPosition)) {
        m_Analytics->LogEvent(AnalyticsEvent("ClaimRouteMethod").AddParameter("Method", std::string("Drag")));
        HandleRouteChosenWhenDragging(route);
        return;
    }
    std::string city;
    if (isCovered || !m_BoardView->GetCityUnderCursor(screenPosition, city)) {
        // The card goes back to the hand, and the player learns why: what stands in the way of the track it
        // was dropped on (asked while its colour is still chosen), or where a card is played. A claimable
        // track that was refused has said why already.
        Route refused;
        const bool isOnATrack = !isCovered && m_BoardView->GetRouteUnderCursor(
                                                  screenPosition, m_BoardView->ShownRoutes(), refused);
        if (isOnATrack && !(refused == route))
            IsClaimRouteValid(refused, screenPosition);
        if (stack)
            HandleCardDrop(*stack);
        ShowYourTurnToast();
        // Over a panel the tip would lie under it.
        if (!isOnATrack && !isCovered)
            ShowTooltip(LocKeys::InGame::TEXT_TOOLTIP_DROP_ON_A_LIT_TRACK, screenPosition);
        return;
    }
    if (IsClaimStationValid(city, screenPosition)) {
        m_SelectedStationId = city;
        HandleStationChosen(city);
        return;
    }
    if (stack)
        HandleCardDrop(*stack);
}

void MakeMoveViewState::HandleCardDrop(TrainCardView& stack) {
    stack.SetFollowLocator(true);
    m_SelectedRoute.reset();
    m_SelectedStationId.reset();
    SetSelectedCard(TrainColourType::Uninitialised, true);
    m_BoardView->ResetSelectionHighlights();
    m_SouvenirView->Clear();
}

} // namespace Corvanta
