#include "session/viewstates/turnstart/TurnContinuedViewState.h"

#include "app/audio/SFXController.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "hud/cards/piles/DeckReshuffleView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/popups/ToastManager.h"
#include "session/GameViewManager.h"

namespace Corvanta {

void TurnContinuedViewState::Construct(ToastManager& toastManager, TrainCardPilesView& trainCardPilesView,
                                       Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                                       DeckReshuffleView& deckReshuffleView, SFXController& sfxController,
                                       Container& container) {
    m_ToastManager = &toastManager;
    m_TrainCardPilesView = &trainCardPilesView;
    m_TrainDeckUI = &trainDeckUI.Value;
    m_DeckReshuffleView = &deckReshuffleView;
    m_SfxController = &sfxController;
    m_Container = &container;
}

void TurnContinuedViewState::OnEnter() {
    GameViewState::OnEnter();
    m_IsBusy = true;
    if (auto* discards = m_Container->TryResolve<BindingManager>("DiscardPileUI")) {
        discards->ShowSceneObject("Panel", true);
        discards->SetTextField("TrainCardsCount", std::to_string(Count(m_GameState->DiscardedTrainCards)));
    }
    if (!m_GameState->IsReplenishNeeded)
        return OnTurnContinuedCompleteCB();
    PlayRefill();
}

Task<> TurnContinuedViewState::PlayRefill() {
    const GameState& state = *m_GameState;
    m_DeckVisualCardCount = state.PreReplenishCardCount;
    const int reshuffled = state.NumDiscardsToReplenish;
    if (reshuffled >= 1)
        co_await ReshuffleIntoDeck(reshuffled);
    co_await RefillEmptyPiles(reshuffled);
    co_await SweepLocomotives();

    // The redeal from the deck fills the piles from the first; the one from the discards goes on from there.
    const CardList& fromDeck = state.ReplenishRedealCards;
    if (!fromDeck.empty())
        Log::Info(fmt::format("TurnContinuedViewState - Redealing {0} face-up cards", Count(fromDeck)));
    co_await Redeal(fromDeck, 1, m_DeckVisualCardCount);
    m_DeckVisualCardCount -= Count(fromDeck);
    Log::Info(fmt::format("TurnContinuedViewState - m_DeckVisualCardCount {0} ", m_DeckVisualCardCount));
    if (const CardList& fromDiscards = state.ReplenishFromDiscardsRedealCards; !fromDiscards.empty()) {
        const int count = Count(fromDiscards) + state.NumDiscardsToReplenishFinalPass;
        Log::Info(fmt::format("TurnContinuedViewState - Re-dealing {0} face-up cards from discards", count));
        co_await m_DeckReshuffleView->Reshuffle(count);
        co_await Redeal(fromDiscards, 1 + Count(fromDeck), count);
    }

    m_TrainCardPilesView->RefreshInputNavigation(true);
    if (state.CurrentPlayer() == LocalPlayerId())
        m_TrainCardPilesView->RecoverSelectedUI();
    SetTrainCardsDeckText(state.TrainCardDeck.GetNumCardsInDeck());
    OnTurnContinuedCompleteCB();
}

Task<> TurnContinuedViewState::ReshuffleIntoDeck(int discards) {
    m_ToastManager->ForceClose();
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_REPLENISH_TRAIN_CARDS, {}, {}, kToastSeconds);
    co_await m_DeckReshuffleView->Reshuffle(discards);
    m_TrainDeckUI->ShowSceneObject("Panel", true);
    SetTrainCardsDeckText(discards);
    // A turn that goes on puts up the prompt of its own step (the second card), which would wait for ever
    // behind a prompt that stays until closed.
    if (m_GameState->CurrentPlayer() == LocalPlayerId() &&
        m_GameState->AfterUpdatesViewState != GameViewStateType::MakeMove)
        m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_PLAYER_TURN_YOU, {}, {}, kUntilClosed);
}

Task<> TurnContinuedViewState::RefillEmptyPiles(int deckCount) {
    const auto& replacements = m_GameState->PileReplacementCards;
    if (replacements.empty())
        co_return;
    Log::Info(fmt::format("TurnContinuedViewState - Replacing {0} face up cards", Count(replacements)));
    // One after another, each from the top of the deck.
    for (const PileReplacement& replacement : replacements) {
        SetTrainCardsDeckText(--deckCount);
        co_await m_TrainCardPilesView->AddCardToPile(replacement.PileNumber, replacement.Card, false, false);
    }
}

Task<> TurnContinuedViewState::SweepLocomotives() {
    const std::vector<int>& piles = m_GameState->LocoPileDiscards;
    if (piles.empty())
        co_return;
    m_SfxController->Play("SFX_CardShuffle");
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_TOO_MANY_LOCOMOTIVES, {}, {}, kToastSeconds);
    Log::Info(fmt::format("TurnContinuedViewState - Discarding {0} face up cards due to face up locos",
                          Count(piles)));
    co_await m_TrainCardPilesView->DiscardCards(piles);
}

Task<> TurnContinuedViewState::Redeal(CardList cards, int pile, int deckCount) {
    for (const TrainColourType card : cards) {
        SetTrainCardsDeckText(--deckCount);
        co_await m_TrainCardPilesView->AddCardToPile(pile++, card, false, false);
    }
}

void TurnContinuedViewState::SetTrainCardsDeckText(int count) {
    m_TrainDeckUI->SetTextField("TrainCardsCount", fmt::format("{0}", count));
    m_TrainDeckUI->ShowSceneObject("Panel", count > 0);
}

void TurnContinuedViewState::OnTurnContinuedCompleteCB() {
    m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
    m_IsBusy = false;
}

} // namespace Corvanta
