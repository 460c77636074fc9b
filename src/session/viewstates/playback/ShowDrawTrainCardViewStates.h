#pragma once

#include "core/Container.h"
#include "session/viewstates/playback/PlaybackViewState.h"

namespace Corvanta {

class HandView;
class HudView;
class InGameFTUE;
class ToastManager;
class TrainCardPilesView;

/// What the two draws of a train card share: the deck's panel, and the hand-over to the rest of the turn.
class ShowDrawTrainCardViewState : public PlaybackViewState {
public:
    using PlaybackViewState::PlaybackViewState;
    void OnEnter() override;

protected:
    void Construct_Draw(HudView& hud, BindingManager& trainDeckUI, AIThinkingTime& thinkingTime,
                        InGameFTUE& ftue, CorvantaAnalytics& analytics, TurnTimerManager& turnTimer,
                        ToastManager& toasts);
    virtual Task<> ShowDraw() = 0;
    /// Hands over to the rest of the turn.
    void OnShowDrawCardCompleteCB(bool isTurnComplete, bool isLocal);

    HudView* m_HudView = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    InGameFTUE* m_InGameFTUE = nullptr;
};

/// A train card drawn from the deck. Another seat's card flies to its panel face down.
class ShowDrawTrainCardFromDeckViewState : public ShowDrawTrainCardViewState {
public:
    ShowDrawTrainCardFromDeckViewState()
        : ShowDrawTrainCardViewState(GameViewStateType::ShowDrawTrainCardFromDeck) {}
    void Construct(HandView& hand, HudView& hud, Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                   AIThinkingTime& thinkingTime, InGameFTUE& ftue, CorvantaAnalytics& analytics,
                   TurnTimerManager& turnTimer, ToastManager& toasts);

private:
    Task<> ShowDraw() override;

    HandView* m_HandView = nullptr;
};

/// A face-up card taken, and the card dealt into its place.
class ShowDrawTrainCardFromPileViewState : public ShowDrawTrainCardViewState {
public:
    ShowDrawTrainCardFromPileViewState()
        : ShowDrawTrainCardViewState(GameViewStateType::ShowDrawTrainCardFromPile) {}
    void Construct(TrainCardPilesView& piles, HudView& hud, Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                   AIThinkingTime& thinkingTime, InGameFTUE& ftue, CorvantaAnalytics& analytics,
                   TurnTimerManager& turnTimer, ToastManager& toasts);

private:
    Task<> ShowDraw() override;

    TrainCardPilesView* m_TrainCardPilesView = nullptr;
};

} // namespace Corvanta
