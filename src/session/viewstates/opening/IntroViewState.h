#pragma once

#include "session/timers/ForcedMoveRetry.h"
#include "session/viewstates/GameViewState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class CompanionAppView;
class DestinationCardsDeckView;
class GameIntroView;
class HandView;
class HudView;
class InGameFTUE;
class PassAndPlayView;
class PlayerAssetManager;
class PositionBoardCamera;
class SFXController;
class StationTokenProvider;
class TrainCardPilesView;
class TrainTokenView;
class TurnTimerManager;

/// Lays out the opening table (the seats' tokens, the face-up cards, the local hand) and deals the first
/// tickets. Once the deal has played it tells the game that the seats it speaks for are ready; the rules
/// open the ticket choice when every seat is.
class IntroViewState : public GameViewState {
public:
    struct Views;

    IntroViewState() : GameViewState(GameViewStateType::Intro) {}
    void Construct(Views& views, PlayerAssetManager& playerAssetManager, SFXController& sfxController,
                   TurnTimerManager& turnTimerManager, InGameFTUE& inGameFtue);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

    /// One "ReadyToPlay" entry a seat, in turn order.
    std::string DEBUG_LogReadyState() const;

private:
    Task<> HandOverThenInitialise();
    void Initialise();
    void SetupTrainTokens();
    void SetupStationTokens();
    void ShowTrainCardPilesDeal();
    void ShowHandCardDeal();
    Task<> OnIntroCompleteCB();
    Task<> SendReadySignals();
    Task<> SubmitReady(PlayerIdType seat, bool isForced);

    bool m_isReadyingUpAPlayer = false, m_introComplete = false;
    ForcedMoveRetry m_Retry;
    Views* m_Views = nullptr;
    PlayerAssetManager* m_PlayerAssetManager = nullptr;
    SFXController* m_SfxController = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    InGameFTUE* m_InGameFtue = nullptr;
};

/// What the opening table is laid out on. The container fills it member by member.
struct IntroViewState::Views {
    TrainCardPilesView& TrainCardPiles;
    GameIntroView& GameIntro;
    HandView& Hand;
    HudView& Hud;
    CompanionAppView& CompanionApp;
    PositionBoardCamera& BoardCamera;
    DestinationCardsDeckView& DestinationCardsDeck;
    TrainTokenView& TrainTokens;
    StationTokenProvider& StationTokens;
    Named<BindingManager, "TrainDeckUI"> TrainDeckUI;
    PassAndPlayView& PassAndPlay;
};

} // namespace Corvanta
