#pragma once

#include "core/Container.h"
#include "session/viewstates/playback/PlaybackViewState.h"

namespace Corvanta {

class HandView;
class HudView;
class InGameFTUE;
class TrainCardPilesView;

/// A train card drawn from the deck. Another seat's card flies to its panel face down.
class ShowDrawTrainCardFromDeckViewState : public PlaybackViewState {
public:
    ShowDrawTrainCardFromDeckViewState() : PlaybackViewState(GameViewStateType::ShowDrawTrainCardFromDeck) {}
    void Construct(HandView& hand, HudView& hud, Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                   AIThinkingTime& thinkingTime, InGameFTUE& ftue, CorvantaAnalytics& analytics,
                   TurnTimerManager& turnTimer);

    void OnEnter() override;

private:
    Task<> ShowDraw();
    /// Hands over to the rest of the turn.
    void OnShowDrawCardCompleteCB(bool isTurnComplete, bool isLocal);

    HandView* m_HandView = nullptr;
    HudView* m_HudView = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    InGameFTUE* m_InGameFTUE = nullptr;
};

/// A face-up card taken, and the card dealt into its place.
class ShowDrawTrainCardFromPileViewState : public PlaybackViewState {
public:
    ShowDrawTrainCardFromPileViewState() : PlaybackViewState(GameViewStateType::ShowDrawTrainCardFromPile) {}
    void Construct(TrainCardPilesView& piles, HudView& hud, Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                   AIThinkingTime& thinkingTime, InGameFTUE& ftue, CorvantaAnalytics& analytics,
                   TurnTimerManager& turnTimer);

    void OnEnter() override;

private:
    Task<> ShowDraw();
    void OnShowDrawCardCompleteCB(bool isTurnComplete, bool isLocal);

    TrainCardPilesView* m_TrainCardPilesView = nullptr;
    HudView* m_HudView = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    InGameFTUE* m_InGameFTUE = nullptr;
};

} // namespace Corvanta
