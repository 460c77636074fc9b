#include "app/switches/ScriptingDefineChecker.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/PositionBoardCamera.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/SelectedRouteView.h"
#include "board/extras/SouvenirTrayView.h"
#include "core/time/Clock.h"
#include "engine/system/Screen.h"
#include "hud/cards/hand/HandView.h"
#include "hud/menus/PauseMenuView.h"
#include "session/viewstates/playback/souvenirs/ShowPlacingSouvenirsViewState.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

// With a gamepad there is no pointer to drop the souvenir on a city: once it is picked from the tray, the
// stick leads it over the board, and as the stick comes to rest the nearest free city is chosen and the
// confirmation panel put up there.

void ShowPlacingSouvenirsViewState::Update() {
    if (ScriptingDefineChecker::IsVlwUseController() && m_GameState->CurrentPlayer() == LocalPlayerId())
        ProcessControllerInputNavigation();
}

void ShowPlacingSouvenirsViewState::StartControllerTarget() {
    m_TriedToSeekNearbyRouteCity = false;
    if (m_CurrCityView)
        return;
    // The first souvenir sets out from the middle of the screen, where the player is looking.
    const Vector2 middle = Vector2{Screen::Width(), Screen::Height()} / 2.0f;
    m_SelectedRouteViewTargetWorldPosition =
        m_ScreenPositioningService->UIToWorldPosition(middle / Screen::CanvasScale());
}

void ShowPlacingSouvenirsViewState::HandleJoystickNavigateAction(const InputContext& context) {
    m_JoysticNavigateFreeSelectionVector = context.Value;
}

void ShowPlacingSouvenirsViewState::ProcessControllerInputNavigation() {
    if (m_PauseMenuView->IsPauseMenuOpen()) {
        if (m_CurrCityView)
            m_SelectedRouteView->UpdateCardPositionInstant(m_CurrCityView->CityLocator(), nullptr,
                                                           m_SouvenirTrayView->GetRectForCurrentSouvenir());
        return;
    }
    if (!m_IsWaitingForNodeSelect)
        return;
    NavType mode = NavType::None;
    if (glm::length(m_JoysticNavigateFreeSelectionVector) > kStickDeadZone)
        mode = NavType::FreeRoam;
    else if (!m_TriedToSeekNearbyRouteCity)
        mode = NavType::SeekNearby;
    m_ControllerInputState = mode;
    m_PositionBoardCamera->EnablePanningForSelectionView(false);

    switch (mode) {
    case NavType::FreeRoam: return ProcessFreeRoamNavigation();
    case NavType::SeekNearby: return ProcessSeekNearbyNavigation();
    default: return KeepPanelAndCameraOnTarget();
    }
}

void ShowPlacingSouvenirsViewState::KeepPanelAndCameraOnTarget() {
    m_SelectedRouteView->UpdateCardPositionInstant(m_SelectedRouteViewTargetWorldPosition, nullptr,
                                                   m_SouvenirTrayView->GetRectForCurrentSouvenir());
    m_PositionBoardCamera->UpdateDragTarget(
        m_ScreenPositioningService->GameToScreenPoint(m_SelectedRouteViewTargetWorldPosition) +
        m_CardScreenPositionOffset);
}

void ShowPlacingSouvenirsViewState::ProcessFreeRoamNavigation() {
    m_TriedToSeekNearbyRouteCity = false;
    m_CurrCityView = nullptr;
    m_CurrCityId.clear();
    m_LastSelectedNodeName.clear();
    if (m_SelectedRouteView->AreButtonsShown())
        m_SelectedRouteView->ShowButtons(false);

    const float speed = 2 * m_PositionBoardCamera->NormalizedZoomLevel() + 2;
    m_SelectedRouteViewTargetWorldPosition = m_PositionBoardCamera->MoveSelectionPoint(
        m_SelectedRouteViewTargetWorldPosition, m_JoysticNavigateFreeSelectionVector, speed);
    KeepPanelAndCameraOnTarget();

    // Only a city without a pile is lit under the souvenir.
    const Vector2 reticule =
        m_ScreenPositioningService->UIToScreenPoint(m_SouvenirTrayView->GetReticuleForCurrentSouvenir());
    std::string cityId;
    HoverCityAt(reticule, m_HoveredCityId);
}

void ShowPlacingSouvenirsViewState::ProcessSeekNearbyNavigation() {
    m_BoardView->ShowRouteSelected({}, false);
    const Vector2 targetPoint =
        m_ScreenPositioningService->GameToViewPoint(m_SelectedRouteViewTargetWorldPosition);
    float best = kSeekNearbyDistance;
    const std::string* found = nullptr;
    for (const std::string& cityId : m_NodesWithoutSouvernirs) {
        const CityNodeView& city = m_BoardView->GetCityData(cityId);
        if (!city.Object().IsActiveInHierarchy())
            continue;
        // Of two as near, the later is taken.
        const float distance =
            glm::distance(m_ScreenPositioningService->GameToViewPoint(city.CityLocator()), targetPoint);
        if (distance <= best) {
            best = distance;
            found = &cityId;
        }
    }
    m_TriedToSeekNearbyRouteCity = true;
    if (!found)
        return;

    const std::string cityId = *found;
    m_CurrCityId = cityId;
    m_CurrCityView = &m_BoardView->GetCityData(cityId);
    m_SelectedRouteViewTargetWorldPosition = m_CurrCityView->CityLocator();
    m_PositionBoardCamera->UpdateDragTarget(
        m_ScreenPositioningService->GameToScreenPoint(m_SelectedRouteViewTargetWorldPosition) +
        m_CardScreenPositionOffset);
    if (m_PauseMenuView->IsPauseMenuOpen())
        return;
    if (!m_HoveredCityId.empty() && m_HoveredCityId != cityId)
        m_BoardView->ShowCitySelected(m_HoveredCityId, false);
    m_HoveredCityId = cityId;
    m_BoardView->ShowCitySelected(cityId, true);
    m_HandView->HideClaimHighlights();
    m_SouvenirTrayView->SetFollowOnSouvenir(m_CurrentSouvenirBeingPlaced, false);
    ShowConfirmationAt(cityId);
}

void ShowPlacingSouvenirsViewState::HandleConsoleCancel(const InputContext&) {
    if (m_PauseMenuView->IsPauseMenuOpen() || !m_ListenForInput)
        return;
    if (m_IsWaitingForNodeSelect) {
        SetCityHighlights(false);
        m_SouvenirTrayView->OnConsoleCancelNodeSelect();
        OnSelectedRouteCancelled();
    }
    if (!m_HoveredCityId.empty())
        m_BoardView->ShowCitySelected(std::exchange(m_HoveredCityId, {}), false);
    m_CurrCityView = nullptr;
    m_CurrCityId.clear();
    m_PositionBoardCamera->RemoveDragTarget();
}

void ShowPlacingSouvenirsViewState::SelectNearestCityAfterPlacement() {
    if (!ScriptingDefineChecker::IsVlwUseController() || !m_CurrCityView)
        return;
    std::erase(m_NodesWithoutSouvernirs, m_CurrCityId);
    const Vector3 from = m_CurrCityView->CityLocator();
    float best = 99999;
    const std::string* nearest = nullptr;
    for (const std::string& cityId : m_NodesWithoutSouvernirs) {
        const Vector3 offset = m_BoardView->GetCityData(cityId).CityLocator() - from;
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            nearest = &cityId;
        }
    }
    m_HoveredCityId.clear();
    m_CurrCityId = nearest ? *nearest : std::string();
    m_CurrCityView = nearest ? &m_BoardView->GetCityData(*nearest) : nullptr;
    if (m_CurrCityView)
        m_SelectedRouteViewTargetWorldPosition = m_CurrCityView->CityLocator();
    m_PositionBoardCamera->EnablePanningForSelectionView(true);
}

} // namespace Corvanta
