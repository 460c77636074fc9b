#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class Container;
class HandView;
class HudView;
class ICurrentLobbyProvider;
class ILobbyManager;
class PassAndPlayView;
class SFXController;
class ToastManager;
class TrainCardPilesView;
class TurnTimerManager;
namespace UITools {
class BindingManager;
}

/// Opens each turn: it readies the table for the new current player, hands a player who let three turns in a
/// row run out to a computer player, shows the last-turn banner once, and then starts the local player's
/// turn or watches another's. A pass-and-play device is handed to the current player first.
class TurnIntroViewState : public GameViewState {
public:
    static constexpr int kForcedMovesBeforeComputerTakesOver = 3;
    static constexpr TimeSpan kLastTurnBannerTime = TimeSpan::FromMilliseconds(3000);
    static constexpr TimeSpan kTurnStartRetryPause = TimeSpan::FromMilliseconds(2000);
    static constexpr TimeSpan kTakeOverFailedToastTime = TimeSpan::FromMilliseconds(4000);

    TurnIntroViewState() : GameViewState(GameViewStateType::TurnIntro) {}
    void Construct(ToastManager& toastManager, HudView& hudView, TrainCardPilesView& trainCardPilesView,
                   SFXController& sfxController, HandView& handView, ILobbyManager& lobbyManager,
                   ICurrentLobbyProvider& currentLobbyProvider, PassAndPlayView& passAndPlayView,
                   TurnTimerManager& turnTimerManager, Container& container);

    void OnEnter() override;
    void Update() override;

private:
    Task<> HandOverThenInitialise();
    Task<> Initialise();
    Task<> SwapPreviousPlayerForAIIfIdle();
    Task<> ShowLastTurn();
    void OnTurnIntroCompleteCB();
    Task<> TrySubmitTurnStartCommand();
    bool IsLocalTurn() const { return m_GameState->CurrentPlayer() == LocalPlayerId(); }

    bool m_ShowedLastTurn = false, m_TrySubmitTurnStartCommand = false;
    ToastManager* m_ToastManager = nullptr;
    HudView* m_HudView = nullptr;
    TrainCardPilesView* m_TrainCardPilesView = nullptr;
    SFXController* m_SfxController = nullptr;
    HandView* m_HandView = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    PassAndPlayView* m_PassAndPlayView = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    Container* m_Container = nullptr;
};

} // namespace Corvanta
