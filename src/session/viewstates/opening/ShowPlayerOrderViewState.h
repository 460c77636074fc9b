#pragma once

#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class BoardView;
class CompanionAppView;
class HandView;
class HudView;
class LeaderboardManager;
class LoadingScreenController;
class PositionBoardCamera;
class ShowPlayerOrderView;

/// The first screen of a game: the board's pictures load behind the loading screen, the players' panels go
/// up, and a departure board reveals the turn order. It stays busy throughout, so nothing else is shown.
class ShowPlayerOrderViewState : public GameViewState {
public:
    ShowPlayerOrderViewState() : GameViewState(GameViewStateType::ShowPlayerOrder) {}
    void Construct(ShowPlayerOrderView& showPlayerOrderView, HudView& hudView, BoardView& boardView,
                   PositionBoardCamera& positionBoardCamera, HandView& handView,
                   CompanionAppView& companionAppView, LoadingScreenController* loadingScreenController,
                   LeaderboardManager& leaderboardManager);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

    void OnMapLoaded(int loaded, int total);

private:
    Task<> Initialise();
    /// False once it has raised a fatal error.
    bool SetupPlayerHud();
    void SetupHudForPlayer(PlayerIdType seat);
    void OnShowPlayerOrderCompleteCB();

    bool m_IsShowOrderAnimationComplete = false, m_IsInitialised = false;
    ShowPlayerOrderView* m_ShowPlayerOrderView = nullptr;
    HudView* m_HudView = nullptr;
    BoardView* m_BoardView = nullptr;
    LeaderboardManager* m_LeaderboardManager = nullptr;
    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    HandView* m_HandView = nullptr;
    CompanionAppView* m_CompanionAppView = nullptr;
    LoadingScreenController* m_LoadingScreenController = nullptr;
};

} // namespace Corvanta
