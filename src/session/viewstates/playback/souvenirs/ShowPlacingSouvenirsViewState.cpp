#include "session/viewstates/playback/souvenirs/ShowPlacingSouvenirsViewState.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/PositionBoardCamera.h"
#include "board/claims/SelectedRouteView.h"
#include "board/extras/SouvenirTrayView.h"
#include "board/extras/SouvenirView.h"
#include "board/pins/MapPinManager.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/popups/ToastManager.h"
#include "rules/commands/Commands.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "tutorials/InGameFTUE.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

namespace {

constexpr int kStartPiles = 5, kAllPiles = 7;
/// Until it is closed.
constexpr float kLastingToast = 10000;

} // namespace

void ShowPlacingSouvenirsViewState::Construct(SouvenirTrayView& tray, BoardView& board, ToastManager& toasts,
                                              SouvenirView& souvenirs, SelectedRouteView& selectedRoute,
                                              InGameFTUE& ftue, PositionBoardCamera& boardCamera,
                                              HandView& hand, HudView& hud, PassAndPlayView& passAndPlay,
                                              MapPinManager& pins, PauseMenuView& pauseMenu,
                                              ScreenPositioningService& screenPositioning,
                                              CorvantaInputManager* inputManager) {
    m_SouvenirTrayView = &tray;
    m_BoardView = &board;
    m_ToastManager = &toasts;
    m_SouvenirView = &souvenirs;
    m_SelectedRouteView = &selectedRoute;
    m_InGameFTUE = &ftue;
    m_PositionBoardCamera = &boardCamera;
    m_HandView = &hand;
    m_HudView = &hud;
    m_PassAndPlayView = &passAndPlay;
    m_MapPinManager = &pins;
    m_PauseMenuView = &pauseMenu;
    m_ScreenPositioningService = &screenPositioning;
    m_InputManager = inputManager;
}

void ShowPlacingSouvenirsViewState::OnEnter() {
    GameViewState::OnEnter();
    // A rebuild enters afresh, with whatever is half picked gone.
    m_ListenForInput = true;
    ClearSelection();
    HandOver();
}

void ShowPlacingSouvenirsViewState::ShowGameStateUpdate() {
    GameViewState::ShowGameStateUpdate();
    HandOver();
}

void ShowPlacingSouvenirsViewState::HandOver() {
    if (m_GameState->LobbyData->IsPassAndPlay())
        m_PassAndPlayView->SwitchPlayer(m_GameState->CurrentPlayer(), {}, {}).OnDone(WhileAlive(this, [this] {
            UpdatePlacing();
        }));
    else
        UpdatePlacing();
}

void ShowPlacingSouvenirsViewState::OnExit() {
    GameViewState::OnExit();
    UnRegisterCallbacks();
    m_HandView->ShowHand(true);
}

Task<> ShowPlacingSouvenirsViewState::UpdatePlacing() {
    const int piles = Count(m_GameState->SouvenirPiles);
    if (!m_IsInitialSequenceComplete && piles == kStartPiles) {
        m_IsBusy = true;
        co_await m_InGameFTUE->TryShowRookhallowSouvenirsHint();
        co_await m_SouvenirView->InitialSouvenirPlacingSequence(*m_GameState);
        m_IsInitialSequenceComplete = true;
    }
    m_IsBusy = true;
    const bool isLocalPlacing = m_GameState->CurrentPlayer() == LocalPlayerId();
    if (piles > kStartPiles)
        co_await ShowPreviousPlacement();
    m_IsBusy = false;
    m_BoardView->UpdateSouvenirPiles(m_GameState->SouvenirPiles, true);

    if (m_GameState->GamePhase == GamePhaseType::Turn) {
        if (piles != kAllPiles)
            Log::Mistake(
                fmt::format("Game entered turn phase but {0}/{1} souvenirs were placed.", piles, kAllPiles));
        m_SouvenirTrayView->SetPlacingUIActive(false);
        m_ToastManager->ForceClose();
        UnRegisterCallbacks();
        m_HudView->SetHudButtonsInteractable(true);
        m_GameViewManager->SetViewState(m_GameState->AfterUpdatesViewState);
    } else if (isLocalPlacing) {
        co_await m_InGameFTUE->TryShowRookhallowLastSouvenirsHint();
        OfferTray();
    } else {
        m_ToastManager->ForceClose();
        m_ToastManager->ShowToast(LocKeys::InGame::TEXT_TOAST_WAITING_FOR_PLAYERS, {}, {}, kLastingToast);
        m_SouvenirTrayView->SetPlacingUIActive(false);
        m_HandView->ShowHand(true);
        UnRegisterCallbacks();
    }
    m_MapPinManager->CheckForPinAdjustments();
}

Task<> ShowPlacingSouvenirsViewState::ShowPreviousPlacement() {
    const PlayerIdType placer = m_GameState->GetPreviousSouvenirPlacingPlayer();
    // The local player's own placement was shown as it was confirmed.
    if (placer == LocalPlayerId())
        co_return;
    if (!m_GameManager->AreOpponentAnimationsEnabled()) {
        co_await WaitForSeconds(m_SouvenirView->OpponentPlaceSouvenirDuration());
        co_return;
    }
    const std::string cityId = m_GameState->LastPlacedSouvenirNode;
    const SouvenirPile* pile = m_GameState->SouvenirPiles.Find(cityId);
    if (!pile) {
        Log::Mistake("Trying to show that a souvenir was placed on node - " + cityId +
                     " - but it's not in the list of stacks.");
        co_return;
    }
    co_await m_SouvenirView->OpponentPlacingSouvenirSequence(pile->SouvenirType, placer, cityId);
}

void ShowPlacingSouvenirsViewState::OfferTray() {
    m_ToastManager->ForceClose();
    m_SouvenirTrayView->ShowSouvenirOptions(*m_GameState);
    m_SouvenirTrayView->SetPlacingUIActive(true);
    m_SelectedRouteView->SetButtonOffset(m_ButtonsPositionOffset);
    m_HandView->ShowHand(false);
    RegisterCallbacks();
    m_ToastManager->ShowToast(LocKeys::InGame::TEXT_SOUVENIR_INSTRUCTIONS_PLACE, {}, {}, kLastingToast);
}

void ShowPlacingSouvenirsViewState::RegisterCallbacks() {
    if (m_IsSubscribed)
        return;
    m_IsSubscribed = true;
    m_SelectedRouteView->OnConfirm.Add(this, &ShowPlacingSouvenirsViewState::OnNodeSelectConfirmed);
    m_SelectedRouteView->OnCancel.Add(this, &ShowPlacingSouvenirsViewState::OnSelectedRouteCancelled);
    m_BoardView->OnCityClicked.Add(this, &ShowPlacingSouvenirsViewState::OnNodeClicked);
    m_SouvenirTrayView->OnSouvenirClicked.Add(this, &ShowPlacingSouvenirsViewState::OnSouvenirClicked);
    m_SouvenirTrayView->OnDragStart.Add(this, &ShowPlacingSouvenirsViewState::OnDragStart);
    m_SouvenirTrayView->OnDragUpdate.Add(this, &ShowPlacingSouvenirsViewState::OnDragUpdate);
    m_SouvenirTrayView->OnDragEnd.Add(this, &ShowPlacingSouvenirsViewState::OnDragEnd);
    if (!ScriptingDefineChecker::IsVlwUseController() || !m_InputManager || m_HasRegisteredConsoleCallbacks)
        return;
    m_HasRegisteredConsoleCallbacks = true;
    m_InputManager->RegisterActionCallback(QVTInputAction::Core_Cancel, this,
                                           &ShowPlacingSouvenirsViewState::HandleConsoleCancel);
    m_InputManager->RegisterActionCallback(QVTInputAction::Core_Navigate, this,
                                           &ShowPlacingSouvenirsViewState::HandleJoystickNavigateAction);
    // The placement is confirmed with the panel's button, which takes the press itself.
    m_InputManager->RegisterActionCallback(QVTInputAction::Core_Submit, this, [](const InputContext&) {});
}

void ShowPlacingSouvenirsViewState::UnRegisterCallbacks() {
    if (!m_IsSubscribed)
        return;
    m_IsSubscribed = false;
    m_SelectedRouteView->OnConfirm.RemoveAll(this);
    m_SelectedRouteView->OnCancel.RemoveAll(this);
    m_BoardView->OnCityClicked.RemoveAll(this);
    m_SouvenirTrayView->OnSouvenirClicked.RemoveAll(this);
    m_SouvenirTrayView->OnDragStart.RemoveAll(this);
    m_SouvenirTrayView->OnDragUpdate.RemoveAll(this);
    m_SouvenirTrayView->OnDragEnd.RemoveAll(this);
    if (!m_HasRegisteredConsoleCallbacks)
        return;
    m_HasRegisteredConsoleCallbacks = false;
    for (const auto action :
         {QVTInputAction::Core_Cancel, QVTInputAction::Core_Navigate, QVTInputAction::Core_Submit})
        m_InputManager->UnregisterActionCallback(action, this);
    m_JoysticNavigateFreeSelectionVector = {};
}

bool ShowPlacingSouvenirsViewState::CanTakePile(const std::string& cityId) const {
    return !cityId.empty() && !m_GameState->SouvenirPiles.contains(cityId);
}

void ShowPlacingSouvenirsViewState::SetCityHighlights(bool isOn) {
    if (isOn) {
        m_NodesWithoutSouvernirs.clear();
        for (const std::string& cityId : m_BoardView->CityIds())
            if (CanTakePile(cityId))
                m_NodesWithoutSouvernirs.push_back(cityId);
    }
    m_BoardView->SetHighlightForNodes(m_NodesWithoutSouvernirs, isOn);
}

void ShowPlacingSouvenirsViewState::OnDragStart(SouvenirType) {
    m_MapPinManager->SetPinsActiveForPlayer(m_GameState->CurrentPlayer(), false);
    SetCityHighlights(true);
}

void ShowPlacingSouvenirsViewState::OnDragUpdate(SouvenirType, Vector2 reticule) {
    HoverCityAt(reticule, m_LastSelectedNodeName);
}

void ShowPlacingSouvenirsViewState::HoverCityAt(Vector2 screenPoint, std::string& hoveredCityId) {
    std::string cityId;
    // A city that holds a pile already is passed over, as if there were none.
    if (!m_BoardView->GetCityUnderCursor(screenPoint, cityId) || !CanTakePile(cityId))
        cityId.clear();
    if (cityId == hoveredCityId)
        return;
    if (!hoveredCityId.empty())
        m_BoardView->ShowCitySelected(hoveredCityId, false);
    if (!cityId.empty())
        m_BoardView->ShowCitySelected(cityId, true);
    hoveredCityId = cityId;
}

void ShowPlacingSouvenirsViewState::OnDragEnd(SouvenirType type, Vector2, Vector2 iconPosition) {
    m_MapPinManager->SetPinsActiveForPlayer(m_GameState->CurrentPlayer(), true);
    if (!m_LastSelectedNodeName.empty()) {
        OnSouvenirPlacementConfirmed(type, m_LastSelectedNodeName, iconPosition);
    } else {
        m_SouvenirTrayView->OnSouvenirPlacementDragCancelled(type);
        SetCityHighlights(false);
    }
}

void ShowPlacingSouvenirsViewState::OnSouvenirClicked(SouvenirType type) {
    if (!m_IsWaitingForNodeSelect && !m_IsWaitingForConfirmation) {
        m_SouvenirTrayView->SetFollowOnSouvenir(type, false);
        m_IsWaitingForNodeSelect = true;
        SetCityHighlights(true);
        m_PositionBoardCamera->SetInteractionEnabled(false);
        if (ScriptingDefineChecker::IsVlwUseController())
            StartControllerTarget();
    } else {
        m_SouvenirTrayView->SetFollowOnSouvenir(m_CurrentSouvenirBeingPlaced, true);
        m_SouvenirTrayView->SetPlacementVisualsOnCurrentSouvenir(m_CurrentSouvenirBeingPlaced, false);
        m_SelectedRouteView->SetUIEnabled(false);
        m_IsWaitingForConfirmation = false;
        m_IsWaitingForNodeSelect = true;
    }
    m_CurrentSouvenirBeingPlaced = type;
}

void ShowPlacingSouvenirsViewState::OnNodeClicked(const std::string& cityId, const PointerEvent&) {
    if (!m_IsWaitingForNodeSelect || !CanTakePile(cityId))
        return;
    m_IsWaitingForConfirmation = true;
    m_SouvenirTrayView->SetFollowOnSouvenir(m_CurrentSouvenirBeingPlaced, false);
    m_SouvenirTrayView->SetPlacementVisualsOnCurrentSouvenir(m_CurrentSouvenirBeingPlaced, true);
    m_IsWaitingForNodeSelect = false;
    ShowConfirmationAt(cityId);
}

void ShowPlacingSouvenirsViewState::ShowConfirmationAt(const std::string& cityId) {
    m_LastSelectedNodeName = cityId;
    m_SelectionAnimationCancellationToken.Cancel();
    m_SelectionAnimationCancellationToken = CancellationSource();
    m_SelectedRouteView->SetUIEnabled(true);
    m_SelectedRouteView->ShowUI(m_BoardView->GetCityData(cityId).CityLocator(), nullptr, {}, true,
                                m_SelectionAnimationCancellationToken.Token(), {},
                                m_SouvenirTrayView->GetRectForCurrentSouvenir());
}

void ShowPlacingSouvenirsViewState::OnNodeSelectConfirmed() {
    if (m_LastSelectedNodeName.empty() || m_CurrentSouvenirBeingPlaced == SouvenirType::None)
        return;
    const SouvenirType type = m_CurrentSouvenirBeingPlaced;
    const std::string cityId = m_LastSelectedNodeName;
    m_SouvenirTrayView->SetPlacementVisualsOnCurrentSouvenir(type, false);
    m_SelectedRouteView->SetUIEnabled(false);
    m_SelectedRouteView->RestoreDefaultButtonOffset();
    OnSouvenirPlacementConfirmed(type, cityId, m_SouvenirTrayView->GetCurrentSouvenirIconPos());
    m_SouvenirTrayView->OnSouvenirPlacementEnd();
    ClearSelection();
    m_PositionBoardCamera->SetInteractionEnabled(true);
}

void ShowPlacingSouvenirsViewState::OnSelectedRouteCancelled() {
    if (!m_ListenForInput)
        return;
    const SouvenirType type = m_CurrentSouvenirBeingPlaced;
    m_SouvenirTrayView->SetFollowOnSouvenir(type, true);
    m_SouvenirTrayView->SetHoverStateForSouvenir(type, false);
    m_SouvenirTrayView->SetPlacementVisualsOnCurrentSouvenir(type, false);
    ClearSelection();
    m_SelectedRouteView->ShowButtons(false);
    m_SelectedRouteView->SetUIEnabled(false);
    m_PositionBoardCamera->SetInteractionEnabled(true);
    SetCityHighlights(false);
    m_SouvenirTrayView->OnSouvenirPlacementEnd();
}

void ShowPlacingSouvenirsViewState::ClearSelection() {
    m_CurrentSouvenirBeingPlaced = SouvenirType::None;
    m_LastSelectedNodeName.clear();
    m_IsWaitingForNodeSelect = false;
    m_IsWaitingForConfirmation = false;
}

Task<> ShowPlacingSouvenirsViewState::OnSouvenirPlacementConfirmed(SouvenirType type, std::string cityId,
                                                                   Vector2 iconPosition) {
    m_ListenForInput = false;
    SetCityHighlights(false);
    const size_t executedBefore = m_GameState->GameCommandsHistory().size();
    const Task<bool> submission = m_GameManager->SubmitGameCommand(
        std::make_shared<PlaceSouvenirCommand>(m_GameState->CurrentPlayer(), cityId, type));

    m_IsBusy = true;
    m_SouvenirTrayView->OnSouvenirPlaceSuccess(type);
    co_await m_SouvenirView->LocalPlayerPlacingSouvenirSequence(type, iconPosition, cityId);
    m_IsBusy = false;
    ClearSelection();
    m_ListenForInput = true;
    SelectNearestCityAfterPlacement();

    if (co_await submission)
        co_return;
    // Nothing would offer the tray again, and a game without a timer would wait for ever.
    co_await WaitForSeconds(kPlacementRetryDelay);
    if (!IsCurrent() || m_GameState->GameCommandsHistory().size() != executedBefore)
        co_return;
    Log::Warning("The souvenir's placement was not sent; offering the tray again");
    m_BoardView->UpdateSouvenirPiles(m_GameState->SouvenirPiles, true);
    OfferTray();
}

} // namespace Corvanta
