/*
 * Runs the opening screen as a chain: entering subscribes to map progress and sets the map, the
 * finished map starts the set-up routine, and that routine builds the panels and awaits the turn
 * order display. The routine does not change state itself. It raises a completion flag, which the
 * next update reads to move on to the intro. A second flag keeps the set-up from running twice,
 * since both the map callback and the entry can start it.
 */
#include "session/viewstates/opening/ShowPlayerOrderViewState.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "core/Log.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "frontend/start/LoadingScreenController.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/overlays/CompanionAppView.h"
#include "hud/overlays/ShowPlayerOrderView.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"

namespace Corvanta {

void ShowPlayerOrderViewState::Construct(ShowPlayerOrderView& showPlayerOrderView, HudView& hudView,
                                         BoardView& boardView, PositionBoardCamera& positionBoardCamera,
                                         HandView& handView, CompanionAppView& companionAppView,
                                         LoadingScreenController* loadingScreenController,
                                         LeaderboardManager& leaderboardManager) {
    m_LeaderboardManager = &leaderboardManager;
    m_ShowPlayerOrderView = &showPlayerOrderView;
    m_HudView = &hudView;
    m_BoardView = &boardView;
    m_PositionBoardCamera = &positionBoardCamera;
    m_HandView = &handView;
    m_CompanionAppView = &companionAppView;
    // May be null, so each use tests it first; the other views are taken by reference and used
    // without a test.
    m_LoadingScreenController = loadingScreenController;
}

void ShowPlayerOrderViewState::OnEnter() {
    GameViewState::OnEnter();
    // Nothing else is executed until the order has been shown.
    m_IsBusy = true;
    // Both flags are cleared before the subscription and SetMap, because a callback that arrives
    // during SetMap may already start the set-up, and clearing them afterwards would lose that.
    m_IsInitialised = m_IsShowOrderAnimationComplete = false;
    m_BoardView->m_OnMapLoaded.Add(this, &ShowPlayerOrderViewState::OnMapLoaded);
    if (m_LoadingScreenController) {
        m_LoadingScreenController->ShowPanel(true);
        m_LoadingScreenController->ShowSlider(false);
    }
    m_BoardView->SetMap(m_GameManager->LobbyData()->LobbyRoomData.MapName);
    // Covers maps that are loaded by now without a final callback having started the set-up. The
    // flag test skips this when a callback has.
    if (m_BoardView->AreMapsLoaded() && !m_IsInitialised)
        Initialise();
}

void ShowPlayerOrderViewState::OnMapLoaded(int loaded, int total) {
    Log::Info("ShowPlayOrder OnMap Loaded called");
    if (m_LoadingScreenController) {
        m_LoadingScreenController->ShowSlider(true);
        // The cast avoids integer division: 3 of 4 pictures gives 0.75, not 0. With a total of 0
        // the bar is full, and the test below then counts 0 of 0 as finished.
        m_LoadingScreenController->SetProgress(total > 0 ? float(loaded) / float(total) : 1.0f);
    }
    if (loaded == total && !m_IsInitialised)
        Initialise();
}

Task<> ShowPlayerOrderViewState::Initialise() {
    // Set before anything else, so that a further callback with equal counts, even one during the
    // awaits below, does not start a second run.
    m_IsInitialised = true;
    Log::Info("ShowPlayOrder Initialised called");
    if (m_LoadingScreenController)
        m_LoadingScreenController->ShowPanel(false);
    m_PositionBoardCamera->SetInteractionEnabled(false);
    m_HandView->SetCardsEnabledPos(false);
    m_BoardView->SetNoDoubleGreyRoutes(m_GameState->IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes));
    m_BoardView->ValidateCityNodes();

    // After the fatal error the state is no longer busy, but the completion flag stays false, so
    // Update does not go on to the intro.
    if (!SetupPlayerHud()) {
        m_IsBusy = false;
        co_return;
    }
    m_IsShowOrderAnimationComplete = false;
    if (m_GameManager->IsCompanionAppPlayer()) {
        // The phone shows no order: the big screen does.
        m_CompanionAppView->ShowOverlay(true, CompanionAppOverlayState::SomethingImportant);
        m_IsShowOrderAnimationComplete = true;
        m_IsBusy = false;
        co_return;
    }
    const LobbyData& lobby = *m_GameState->LobbyData;
    const GameModeType mode = lobby.LobbyRoomData.GameMode;
    // The rankings are awaited before the order is shown, so the display starts later in a ranked
    // match. Otherwise it starts at once, without rankings.
    if (ScriptingDefineChecker::IsLeaderboardFeatureEnabled() &&
        m_LeaderboardManager->IsRankedMatch(mode, lobby)) {
        Log::Info("Leaderboard Calling get rankings for ShowOrder view");
        // Every device draws the ranks of the computer players that pass for people from the game's seed.
        auto rankings = co_await m_LeaderboardManager->GetRankingsForLobbyPlayers(
            m_LeaderboardManager->GetLeaderboardID(mode, lobby), lobby,
            RandomNumberGenerator(m_GameState->AIRNGSeed), true);
        Log::Info("Leaderboard Complete Calling get rankings for ShowOrder view");
        co_await m_ShowPlayerOrderView->ShowPlayerOrder(std::move(rankings));
    } else {
        co_await m_ShowPlayerOrderView->ShowPlayerOrder();
    }
    OnShowPlayerOrderCompleteCB();
}

bool ShowPlayerOrderViewState::SetupPlayerHud() {
    m_HudView->Reset();
    const PlayerIdType local = LocalPlayerId();
    const auto& turnOrder = m_GameState->PlayerTurnOrder;
    // A spectator has no seat and may be missing from the turn order; anyone else must be in it.
    // With seats A and B and a local player C, this stops before the panel order is worked out.
    if (local != PlayerIdType::Spectator && !Contains(turnOrder, local)) {
        m_GameViewManager->ShowFatalError(std::make_exception_ptr(
            std::runtime_error("ERROR - GetHudPanelOrder - playerIds does not contain localPlayerId")));
        return false;
    }
    m_HudView->ShowHud(true);
    for (const PlayerIdType seat : GetHudPanelOrder(turnOrder, local))
        SetupHudForPlayer(seat);
    // No seat matches a spectator, so every panel was added as another player's and the local one
    // is hidden.
    if (local == PlayerIdType::Spectator)
        m_HudView->ShowLocalPlayerPanel(false);
    m_HudView->RefreshInputNavigation(false);
    m_HudView->ShowCurrentOpponentPanelInstant(local, false);
    m_HudView->StartMonitoringConnectionState();
    return true;
}

void ShowPlayerOrderViewState::SetupHudForPlayer(PlayerIdType seat) {
    m_HudView->AddPlayer(seat, seat == LocalPlayerId(), false, false);
    m_HudView->UpdateTrainCount(seat, m_GameState->Player(seat).RemainingCarriageTokens);
}

void ShowPlayerOrderViewState::OnShowPlayerOrderCompleteCB() {
    m_IsShowOrderAnimationComplete = true;
    m_IsBusy = false;
}

// Polls the flag, so the change of state happens in an update and not inside the set-up routine.
void ShowPlayerOrderViewState::Update() {
    if (m_IsShowOrderAnimationComplete)
        m_GameViewManager->SetViewState(GameViewStateType::Intro);
}

void ShowPlayerOrderViewState::OnExit() {
    GameViewState::OnExit();
    m_PositionBoardCamera->SetInteractionEnabled(true);
    // Without this, a late map callback could still reach the state after it has handed over.
    m_BoardView->m_OnMapLoaded.Remove(this, &ShowPlayerOrderViewState::OnMapLoaded);
}

} // namespace Corvanta
