#include "session/viewstates/playback/ShowDrawTrainCardViewStates.h"

#include "app/text/LocKeys.h"
#include "core/async/Wait.h"
#include "hud/HudView.h"
#include "hud/cards/CardSymbol.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "session/GameViewManager.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

namespace {

void HideOpponentCards(HudView& hud, PlayerIdType seat, bool isAnimated) {
    if (OpponentPlayerPanelView* panel = hud.GetOpponentPlayerPanel(seat))
        isAnimated ? panel->AnimateHideCards() : panel->HideCardsInstant();
}

} // namespace

void ShowDrawTrainCardFromDeckViewState::Construct(HandView& hand, HudView& hud,
                                                   Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                                                   AIThinkingTime& thinkingTime, InGameFTUE& ftue,
                                                   CorvantaAnalytics& analytics, TurnTimerManager& turnTimer,
                                                   ToastManager& toasts) {
    Construct_Draw(hud, trainDeckUI.Value, thinkingTime, ftue, analytics, turnTimer, toasts);
    m_HandView = &hand;
}

Task<> ShowDrawTrainCardFromDeckViewState::ShowDraw() {
    co_await WaitForThinking();

    // Kept, since an instant draw lets the turn go on while this routine still animates.
    const PlayerIdType seat = ActingPlayer();
    const bool isLocal = IsLocal(seat);
    const int handSize = Count(PlayerOf(seat).TrainCards);
    TellMove(seat, LocKeys::InGame::TEXT_TOAST_OPPONENT_DRAW_FROM_DECK);
    const TrainColourType card = m_GameState->DrawnTrainCard;
    const int cardsDrawn = m_GameState->NumCardsDrawnThisTurn;
    const int locosDrawn = m_GameState->NumLocoCardsDrawnThisTurn;
    const bool isTurnComplete = cardsDrawn >= 2;
    ShowTrainDeck(*m_TrainDeckUI);

    bool isCompleted = false;
    if (isLocal) {
        if (cardsDrawn <= 1 && !m_GameState->IsReplenishNeeded) {
            isCompleted = true;
            OnShowDrawCardCompleteCB(isTurnComplete, isLocal);
        }
        co_await m_HandView->AddCardFromDeck(card, locosDrawn, cardsDrawn);
        if (card == TrainColourType::Rainbow)
            co_await m_InGameFTUE->TryShowLocomotiveHint();
    } else {
        if (AreOpponentAnimationsEnabled()) {
            co_await m_HandView->ShowAddCardFromDeck(card, seat);
        } else {
            co_await WaitForSeconds(m_HandView->GenericCardMoveDuration());
            m_HandView->ShowAddCardFromDeckInstant(card, seat);
        }
        if (isTurnComplete)
            HideOpponentCards(*m_HudView, seat, AreOpponentAnimationsEnabled());
    }

    m_HudView->UpdateTrainCardsCount(seat, handSize);
    if (!isCompleted)
        OnShowDrawCardCompleteCB(isTurnComplete, isLocal);
}

void ShowDrawTrainCardFromPileViewState::Construct(TrainCardPilesView& piles, HudView& hud,
                                                   Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                                                   AIThinkingTime& thinkingTime, InGameFTUE& ftue,
                                                   CorvantaAnalytics& analytics, TurnTimerManager& turnTimer,
                                                   ToastManager& toasts) {
    Construct_Draw(hud, trainDeckUI.Value, thinkingTime, ftue, analytics, turnTimer, toasts);
    m_TrainCardPilesView = &piles;
}

Task<> ShowDrawTrainCardFromPileViewState::ShowDraw() {
    co_await WaitForThinking();

    const PlayerIdType seat = ActingPlayer();
    const bool isLocal = IsLocal(seat);
    const PlayerGameState& player = PlayerOf(seat);
    const int handSize = Count(player.TrainCards);
    const TrainColourType card =
        player.TrainCards.empty() ? TrainColourType::Uninitialised : player.TrainCards.back();
    const int pileNumber = m_GameState->DrawnPileNumber;
    const int cardsDrawn = m_GameState->NumCardsDrawnThisTurn;
    const TrainColourType replacement = m_GameState->ReplacementCard;
    const bool isRefilled = m_GameState->IsReplenishNeeded;
    const bool isLocoDrawAllowed = m_GameState->IsLocoDrawAllowed;
    const bool isNextTurn = m_GameState->AfterUpdatesViewState == GameViewStateType::TurnIntro;
    const bool isLoco = card == TrainColourType::Rainbow;
    const bool allowsMoreLocos = m_GameState->IsRuleEnabled(ExtraGameRuleType::AllowMultipleLocoDraws);
    const bool isTurnComplete = cardsDrawn >= 2 || (isLoco && !allowsMoreLocos);
    ShowTrainDeck(*m_TrainDeckUI);
    TellMove(seat, LocKeys::InGame::TEXT_TOAST_OPPONENT_DRAW_FROM_PILE, {{"Symbol", CardSymbolText(card)}});

    bool isCompleted = false;
    if (isLocal) {
        if (cardsDrawn <= 1 && (!isLoco || allowsMoreLocos) && !isRefilled) {
            isCompleted = true;
            OnShowDrawCardCompleteCB(isTurnComplete, isLocal);
        }
        co_await m_TrainCardPilesView->TakeCardFromPile(pileNumber, card);
        if (isLoco) {
            co_await m_InGameFTUE->TryShowKettrimLocomotivesPopup();
            co_await m_InGameFTUE->TryShowYarrowinLocomotiveHint();
        }
    } else {
        if (AreOpponentAnimationsEnabled()) {
            co_await m_TrainCardPilesView->ShowTakeCardFromPile(pileNumber, seat);
        } else {
            co_await WaitForSeconds(m_TrainCardPilesView->SlideOutTimeDelta());
            co_await m_TrainCardPilesView->ShowPileCardSlideOut(pileNumber);
        }
        if (isTurnComplete && AreOpponentAnimationsEnabled())
            HideOpponentCards(*m_HudView, seat, true);
    }

    if (replacement != TrainColourType::Uninitialised)
        co_await m_TrainCardPilesView->AddCardToPile(pileNumber, replacement, true, !isNextTurn);
    if (isLocal) {
        m_TrainCardPilesView->SetCardsInteractable(true, false);
        if (!isLocoDrawAllowed && !isRefilled)
            m_TrainCardPilesView->DisableHighlight(TrainColourType::Rainbow);
    }

    m_HudView->UpdateTrainCardsCount(seat, handSize);
    if (!isCompleted)
        OnShowDrawCardCompleteCB(isTurnComplete, isLocal);
}

void ShowDrawTrainCardViewState::Construct_Draw(HudView& hud, BindingManager& trainDeckUI,
                                                AIThinkingTime& thinkingTime, InGameFTUE& ftue,
                                                CorvantaAnalytics& analytics, TurnTimerManager& turnTimer,
                                                ToastManager& toasts) {
    Construct_Playback(thinkingTime, turnTimer, &analytics);
    Construct_Toasts(toasts);
    m_HudView = &hud;
    m_TrainDeckUI = &trainDeckUI;
    m_InGameFTUE = &ftue;
}

void ShowDrawTrainCardViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    ShowDraw();
}

void ShowDrawTrainCardViewState::OnShowDrawCardCompleteCB(bool isTurnComplete, bool isLocal) {
    m_GameViewManager->SetViewState(GameViewStateType::TurnContinued);
    if (isTurnComplete && isLocal)
        LogTurnComplete();
    m_IsBusy = false;
}

} // namespace Corvanta
