#pragma once

#include "core/Container.h"
#include "hud/cards/TrainCardView.h"
#include "session/viewstates/GameViewState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class BoardView;
class DeckReshuffleView;
class HandView;
class OpponentRouteSelectUI;
class PassAndPlayView;
class RouteView;
class SelectedRouteView;
class SFXController;
class ToastManager;
class TunnelDrawCardsView;
class TurnTimerManager;

/// A tunnel's three cards are turned on every device, with the extra cost they ask. The claimer pays or
/// gives up; a claimer who cannot pay, or for whom it is free, answers by itself.
class ClaimTunnelRouteViewState : public GameViewState {
public:
    ClaimTunnelRouteViewState() : GameViewState(GameViewStateType::ClaimTunnelRoute) {}
    void Construct(ToastManager& toasts, SelectedRouteView& selectedRoute, TunnelDrawCardsView& tunnelCards,
                   HandView& hand, TurnTimerManager& turnTimer,
                   Named<BindingManager, "TrainDeckUI"> trainDeckUI, BoardView& board,
                   OpponentRouteSelectUI& opponentRouteSelect, SFXController& sfx,
                   DeckReshuffleView& reshuffle, PassAndPlayView& passAndPlay);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

    /// The turn timer's expiry: the claimer gives up.
    void TakeDefaultAction() { OnCancelCB(); }

    /// How long a failed answer of the local device waits before it is given again.
    static constexpr float kAnswerRetryDelay = 2;

private:
    Task<> Initialise();
    Task<> ShowRoute();
    Task<> ShowTaxCards();
    void HandleTaxOutcome();
    /// "Number", "Symbol" and "Player" of every toast of the cost.
    TermParameters ToastParameters() const;
    void ShowToast(const std::string& key, Action onComplete);
    void OnConfirmCB();
    void OnTunnelChoiceConfirm(TrainColourType colour);
    void OnCancelCB();
    void BindAnswers(bool isChoosingColour);
    void UnbindAnswers();
    /// If the answer is lost while nothing else has happened, the question is put again.
    Task<> SubmitAnswer(bool isClaiming, CardList extraCards);
    Vector3 RoutePoint() const;

    ToastManager* m_ToastManager = nullptr;
    SelectedRouteView* m_SelectedRouteView = nullptr;
    TunnelDrawCardsView* m_TunnelDrawCardsView = nullptr;
    HandView* m_HandView = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    BoardView* m_BoardView = nullptr;
    OpponentRouteSelectUI* m_OpponentRouteSelectUI = nullptr;
    SFXController* m_SFXController = nullptr;
    DeckReshuffleView* m_DeckReshuffleView = nullptr;
    PassAndPlayView* m_PassAndPlayView = nullptr;

    // Per entry.
    TrainColourType m_TunnelTaxColour = TrainColourType::Uninitialised;
    int m_TunnelTaxCount = 0;
    CardList m_ExtraTaxCards;
    bool m_IsTaxAffordable = false;
    RouteView* m_RouteView = nullptr;
    /// A redrawn hand has new cards.
    Weak<TrainCardView> m_HandCardView;
    bool m_IsLocalPlayer = false;
    bool m_IsInitialised = false;
};

} // namespace Corvanta
