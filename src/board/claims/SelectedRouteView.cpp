#include "board/claims/SelectedRouteView.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "board/IBoardHud.h"
#include "board/ScreenPositioningService.h"
#include "engine/scene/Fields.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/cards/combine/CardCombineView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(SelectedRouteView)

void SelectedRouteView::Construct(ScreenPositioningService& positioning, CardCombineView& combineView,
                                  HandView& hand, CorvantaAnalytics& analytics,
                                  CorvantaInputManager* inputManager, TrainCardPilesView& piles,
                                  DestinationCardsDeckView& ticketDeck,
                                  Named<BindingManager, "TrainDeckUI"> trainDeckUI, IBoardHud& hud,
                                  GameState& gameState, LocalPlayerManager& localPlayer, BoardView& board,
                                  ClaimRoutePreview& preview) {
    m_ScreenPositioningService = &positioning;
    m_CardCombineView = &combineView;
    m_HandView = &hand;
    m_Analytics = &analytics;
    m_InputManager = inputManager;
    m_TrainCardPilesView = &piles;
    m_DestinationCardsDeckView = &ticketDeck;
    m_TrainDeckUI = &trainDeckUI.Value;
    m_Hud = &hud;
    m_GameState = &gameState;
    m_LocalPlayerManager = &localPlayer;
    m_BoardView = &board;
    m_ClaimRoutePreview = &preview;
    preview.KeepClearOf([this] { return ThingsThePointsKeepClearOf(); });
}

void SelectedRouteView::ReadFields(const Fields& fields) {
    fields.Read("cardOffset", m_CardOffset);
    fields.Read("buttonsPositionOffset", m_ButtonsPositionOffset);
    fields.Read("movingTime", m_MovingTime);
    m_BindingManager = Object().GetComponent<BindingManager>();
}

void SelectedRouteView::OnCreated() {
    m_PanelRect = m_BindingManager->GetObject("Panel");
    m_BindingManager->SetButtonCallback("ConfirmButton", [this] { OnConfirmPressedConsole(); });
    m_BindingManager->SetButtonCallback("CloseButton", [this] { OnCancelPressedConsole(); });
    m_BindingManager->SetButtonCallback("AddCardsButton",
                                        [this] { m_CardCombineView->ShowCardCombineView(); });
    m_BindingManager->SetButtonCallback(TUNNELTAX1_BTN, [this] { OnTunnelTaxConfirmed(tunnelTaxOption1); });
    m_BindingManager->SetButtonCallback(TUNNELTAX2_BTN, [this] { OnTunnelTaxConfirmed(tunnelTaxOption2); });
    ShowTouchButton("CloseButton", true);
    RestoreDefaultButtonOffset();
}

/// Whatever an earlier selection left unanswered is over. That includes a tunnel's tax that was never
/// answered (the turn ran out, or the claim was dropped): left waiting, the next selection's buttons could
/// not be hidden and its gamepad would still offer the old second option.
void SelectedRouteView::BeginSelection() {
    m_IsShown = m_CanInput = true;
    m_IsWaitingForTunnelTaxConfirm = false;
    ResetCardCombineInfo();
    HideTaxButtons();
}

Task<> SelectedRouteView::ShowUI(Vector3 point, TrainCardView* card, const Colours& cardColours,
                                 bool showButtons, CancellationToken cancellation, Action onComplete,
                                 SceneObject rectOverride) {
    BeginSelection();
    ShowAddCardsButton(false);
    ShowConfirmButton(true);
    SetConfirmButtonEnabled(true);
    return UpdateCardPos(point, card, rectOverride, cancellation, [=, this] {
        Present(showButtons);
        ShowCounts(cardColours);
        Invoke(onComplete);
    });
}

void SelectedRouteView::ShowCounts(const Colours& cardColours) const {
    if (!m_TrainCardView)
        return;
    const auto others =
        Filter(cardColours, [](TrainColourType colour) { return colour != TrainColourType::Rainbow; });
    const int locomotives = Count(cardColours) - Count(others);
    if (m_TrainCardView->CardColour() == TrainColourType::Rainbow) {
        m_TrainCardView->SetDragCount(locomotives);
        m_TrainCardView->SetExtraTrainCounts(Count(others),
                                             others.empty() ? TrainColourType::Rainbow : others.back());
    } else {
        m_TrainCardView->SetDragCount(Count(others));
        m_TrainCardView->SetExtraTrainCounts(locomotives, TrainColourType::Rainbow);
    }
}

Task<> SelectedRouteView::ShowUICombine(Vector3 point, TrainCardView& card, const Route& route,
                                        const RouteRawData& row, const PlayerGameState& player,
                                        CancellationToken cancellation, Action onComplete) {
    if (ScriptingDefineChecker::IsVlwUseController())
        Selection::Set({});
    BeginSelection();
    m_CardCombineInfo =
        std::make_unique<Corvanta::CardCombineInfo>(card.CardColour(), route, row, player.TrainCards);
    return UpdateCardPos(point, &card, {}, cancellation, [=, this] {
        Present(true);
        SetUpCombine();
        Invoke(onComplete);
    });
}

void SelectedRouteView::SetUpCombine() {
    if (!m_CardCombineInfo || !m_TrainCardView)
        return;
    m_CardCombineView->OnOpen = WhileAlive(this, [this] { SetUIEnabled(false); });
    m_CardCombineView->OnClose = WhileAlive(this, [this] {
        if (m_LocalPlayerManager->IsLocalPlayer(m_GameState->CurrentPlayer()))
            SetUIEnabled(true);
    });
    m_CardCombineInfo->Setup(*m_TrainCardView, *m_CardCombineView, *this, *m_HandView);
}

Task<> SelectedRouteView::ShowTunnelTaxOptions(TrainCardView* card, TrainColourType taxColour, int taxCount,
                                               bool showButtons, bool canPayWithLocos, bool canPayWithColours,
                                               CancellationToken cancellation, Vector3 point,
                                               Action onComplete, SceneObject rectOverride) {
    m_IsShown = true;
    ShowAddCardsButton(false);
    ShowConfirmButton(false);
    SetConfirmButtonEnabled(false);
    return UpdateCardPos(point, card, rectOverride, cancellation, [=, this] {
        if (taxCount == 0)
            return;
        const auto locomotives = canPayWithLocos ? TrainColourType::Rainbow : TrainColourType::Uninitialised;
        tunnelTaxOption1 = canPayWithColours ? taxColour : locomotives;
        tunnelTaxOption2 = canPayWithColours ? locomotives : TrainColourType::Uninitialised;
        OfferTaxOptions(showButtons);
        Invoke(onComplete);
    });
}

Task<> SelectedRouteView::UpdateCardPos(Vector3 point, TrainCardView* card, SceneObject rectOverride,
                                        CancellationToken cancellation, Action onArrival) {
    m_CardMove.Kill();
    m_PanelRect.SetActive(false);
    m_TrainCardView = card;
    if (card) {
        card->SetFollowLocator(false);
        card->SetTiltState(true);
    }
    const SceneObject carried = card ? card->Object() : rectOverride;
    if (carried)
        Tween::KillAll(carried.AsTarget());
    // Until the card lands the points wait by the hand, and the card's place is chosen clear of them there.
    m_ClaimRoutePreview->StandBeside({});
    ChooseSide(point, carried);
    m_Pinned = {point, card, carried};

    const CardPose from =
        carried ? CardPose{carried.WorldPosition(), DeltaAngle(0, carried.LocalRotation())} : CardPose();
    const Promise<> arrival;
    m_CardMove = Tween(this, m_MovingTime, [=, this](float t) {
                     if (cancellation.IsCancellationRequested())
                         return LetGo();
                     if (carried) {
                         carried.SetWorldPosition(Lerp(from.Position, GetCardPosition(point), t));
                         carried.SetLocalRotation(from.Turn * (1 - t));
                     }
                 }).OnComplete([=, this] {
        onArrival();
        KeepPointsBeside();
        arrival.SetResult();
    });
    return arrival.GetTask();
}

void SelectedRouteView::LetGo() {
    m_CardMove.Kill();
    m_Pinned.reset();
    m_ClaimRoutePreview->StandBeside({});
}

void SelectedRouteView::Present(bool showButtons) {
    m_BindingManager->SetTextLocField("ConfirmTextOption1", "Console/Text/Confirm");
    ShowButtons(showButtons);
    FollowBoard();
    if (m_TrainCardView) {
        m_TrainCardView->SetClaimingRoute(true);
        // The ring marks the point only while the card stands right under it; aside, the lit track does.
        m_TrainCardView->ShowReticule(m_Side == Vector2());
    }
}

Vector2 SelectedRouteView::GetCardPosition(Vector3 point) const {
    return m_ScreenPositioningService->WorldToUIPosition(point) + m_CardOffset + m_Side;
}

void SelectedRouteView::UpdateCardPositionInstant(Vector3 point, TrainCardView* card,
                                                  SceneObject rectOverride) {
    if (m_CardMove.IsActive() || (card && !card->IgnoreLocator()))
        return;
    const SceneObject carried = card ? card->Object() : rectOverride;
    if (!m_Pinned || m_Pinned->Point != point)
        ChooseSide(point, carried);
    m_Pinned = {point, card, carried};
    FollowBoard();
}

void SelectedRouteView::FollowBoard() {
    if (!m_Pinned || m_CardMove.IsActive())
        return;
    const auto [point, card, carried] = *m_Pinned;
    if (card && (!card->IgnoreLocator() || card->IsDragging())) {
        m_Pinned.reset();
        return m_ClaimRoutePreview->StandBeside({});
    }
    m_PanelRect.SetWorldPosition(m_ScreenPositioningService->WorldToUIPosition(point));
    if (carried) {
        carried.SetWorldPosition(GetCardPosition(point));
        carried.SetLocalRotation(0);
    }
    KeepPointsBeside();
}

void SelectedRouteView::HideUI() {
    // Hiding also forgets an unanswered tax, for the reason given at the start of a selection.
    m_IsShown = m_IsWaitingForTunnelTaxConfirm = false;
    ReleaseFloatingCard();
    ResetCardCombineInfo();
    m_CardCombineView->HideCardCombineView();
    ShowAddCardsButton(false);
    ShowButtons(false);
}

void SelectedRouteView::ReleaseFloatingCard() {
    LetGo();
    TrainCardView* card = std::exchange(m_TrainCardView, {}).Get();
    if (!card)
        return;
    card->SetDragCount(card->CardCount);
    card->SetExtraTrainCounts(0, TrainColourType::Rainbow);
    card->SetTiltState(false);
    card->ShowReticule(false);
    card->SetClaimingRoute(false);
    card->SetCardSelected(false);
    card->SetFollowLocator(true);
    card->SetCardsNeededCount(0);
}

void SelectedRouteView::SetUIEnabled(bool isEnabled) {
    ShowButtons(isEnabled);
    m_DestinationCardsDeckView->SetEnabled(isEnabled);
    m_TrainCardPilesView->SetCardsInteractable(isEnabled, false);
    m_TrainDeckUI->SetButtonInteractable("DrawButton", isEnabled);
    m_Hud->SetHudButtonsInteractable(isEnabled);
}

bool SelectedRouteView::TryGetCardsSelectedForCombine(Colours& cards) const {
    cards = m_CardCombineInfo ? m_CardCombineInfo->SelectedCardsForCombine : Colours();
    return m_CardCombineInfo && m_CardCombineInfo->IsReadyToClaim();
}

void SelectedRouteView::ResetCardCombineInfo() {
    if (const auto combine = std::exchange(m_CardCombineInfo, nullptr))
        combine->RevertHandChanges(*m_HandView);
}

void SelectedRouteView::ShowAddCardsView(Action onCancel, Action onConfirm) {
    m_CardCombineView->SetConsoleCallbacks(std::move(onCancel), std::move(onConfirm));
    m_CardCombineView->ShowCardCombineView();
    m_CardCombineView->RefreshCombineCardViewNavigation();
}

void SelectedRouteView::ConfirmCombineCardHand() {
    m_CardCombineView->OnConfirmPressed();
}

void SelectedRouteView::CancelCombineCardHand() {
    m_CardCombineView->OnCancelPressed();
}

} // namespace Corvanta
