#pragma once

#include "session/viewstates/GameViewState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class Container;
class DeckReshuffleView;
class SFXController;
class ToastManager;
class TrainCardPilesView;

/// Follows a draw, a claim or a declined tunnel, and plays the refill of the face-up cards that the rules
/// made after it: the reshuffle of the discards into an empty deck, the refill of empty piles, and the
/// sweep and redeal when too many locomotives lie face up. Then the turn goes on, or the next one begins.
///
/// The deck's count follows the animation, and is put right at the end.
class TurnContinuedViewState : public GameViewState {
public:
    static constexpr float kToastSeconds = 3, kUntilClosed = 100000;

    TurnContinuedViewState() : GameViewState(GameViewStateType::TurnContinued) {}
    void Construct(ToastManager& toastManager, TrainCardPilesView& trainCardPilesView,
                   Named<BindingManager, "TrainDeckUI"> trainDeckUI, DeckReshuffleView& deckReshuffleView,
                   SFXController& sfxController, Container& container);

    void OnEnter() override;
    void SetTrainCardsDeckText(int count);

private:
    Task<> PlayRefill();
    Task<> ReshuffleIntoDeck(int discards);
    Task<> RefillEmptyPiles(int deckCount);
    Task<> SweepLocomotives();
    Task<> Redeal(CardList cards, int pile, int deckCount);
    void OnTurnContinuedCompleteCB();

    int m_DeckVisualCardCount = 0;
    ToastManager* m_ToastManager = nullptr;
    TrainCardPilesView* m_TrainCardPilesView = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    DeckReshuffleView* m_DeckReshuffleView = nullptr;
    SFXController* m_SfxController = nullptr;
    Container* m_Container = nullptr;
};

} // namespace Corvanta
