#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "board/BoardView.h"
#include "board/CityNodeView.h"
#include "board/PositionBoardCamera.h"
#include "board/RouteView.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/SelectedRouteView.h"
#include "board/extras/SouvenirView.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "hud/HudView.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/queries/TrainCardUtilities.h"
#include "session/GameManager.h"
#include "session/viewstates/turn/ConfirmStationUI.h"
#include "session/viewstates/turn/MakeMoveViewState.h"
#include "tutorials/InGameFTUE.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/input/actions/InputActionAsset.h"

#include <limits>

namespace Corvanta {

namespace {

Vector2 NormalisedOrZero(Vector2 vector, float zeroLength) {
    const float length = glm::length(vector);
    return length < zeroLength ? Vector2{} : vector / length;
}

} // namespace

// The actions of each visit, and those of the whole game.

void MakeMoveViewState::SetNavigationActions(bool isRegistered) {
    if (!m_InputManager)
        return;
    if (isRegistered) {
        m_InputManager->RegisterActionCallback(QVTInputAction::Core_DPad_Navigate, this,
                                               &MakeMoveViewState::HandleDPadNavigateAction);
        m_InputManager->RegisterActionCallback(QVTInputAction::Core_Navigate, this,
                                               &MakeMoveViewState::HandleJoystickNavigateAction);
        m_InputManager->RegisterActionCallback(QVTInputAction::Core_PanCamera, this,
                                               &MakeMoveViewState::HandlePanningInputDetected);
    } else {
        for (const auto action : {QVTInputAction::Core_DPad_Navigate, QVTInputAction::Core_Navigate,
                                  QVTInputAction::Core_PanCamera})
            m_InputManager->UnregisterActionCallback(action, this);
    }
}

void MakeMoveViewState::SetConsoleActions(bool isRegistered) {
    if (!m_InputManager)
        return;
    const bool hasTicketsAction = !m_GameManager->IsCompanionAppHost();
    if (!isRegistered) {
        m_InputManager->UnregisterActionCallback(QVTInputAction::Core_Cancel, this,
                                                 &MakeMoveViewState::HandleCancelAction);
        if (hasTicketsAction)
            m_InputManager->UnregisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this,
                                                     &MakeMoveViewState::HandleTicketsButtonAction);
        return;
    }
    if (m_IsConsoleButtonsCallbackSet)
        return;
    m_IsConsoleButtonsCallbackSet = true;
    m_InputManager->RegisterActionCallback(QVTInputAction::Core_Cancel, this,
                                           &MakeMoveViewState::HandleCancelAction);
    if (!hasTicketsAction)
        return;
    m_InputManager->RegisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this,
                                           &MakeMoveViewState::HandleTicketsButtonAction);
    m_HudView->UnregisterMakeMoveViewCallbacks = WhileAlive(this, [this] {
        m_InputManager->UnregisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this,
                                                 &MakeMoveViewState::HandleTicketsButtonAction);
    });
}

void MakeMoveViewState::HandleDPadNavigateAction(const InputContext& context) {
    m_GamepadNavigateRouteAndCityVector = context.Value;
}

void MakeMoveViewState::HandleJoystickNavigateAction(const InputContext& context) {
    m_JoysticNavigateFreeSelectionVector = context.Value;
}

void MakeMoveViewState::HandlePanningInputDetected(const InputContext& context) {
    m_PanZoomInputDetected = glm::length(context.Value) > 0;
}

// Choosing a card, and where its target goes.

void MakeMoveViewState::OnHandCardClickedGamepadCB(TrainColourType colour) {
    const bool hasStations = m_GameState->IsRuleEnabled(ExtraGameRuleType::Stations);
    m_ClaimableRoutes =
        RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(*m_GameState, LocalPlayerId(), colour);
    if (hasStations)
        m_ClaimableStations = CityUtilities::GetAllClaimableStations(*m_GameState, LocalPlayerId());

    if (!m_ClaimableRoutes.empty() && m_CanSelectRoutes) {
        OnHandCardClickedCB(colour);
        if (TrainCardView* stack = SelectedStack())
            stack->ShowReticule(true);
        m_CurrRoute = m_ClaimableRoutes.front();
        m_CurrRouteView = ViewOf(*m_CurrRoute);
        if (m_CurrRouteView)
            ShowRouteCitySelectedUI(m_CurrRouteView->LocatorMidPoint(), true);
        m_GamepadIsSelectingRouteOrCity = true;
    } else if (hasStations && m_CanSelectStations && !m_ClaimableStations.empty()) {
        const CardList& hand = LocalPlayer().TrainCards;
        // Locomotives chosen as the colour are counted once, not once more as the stand-ins for it.
        const int held = TrainCardUtilities::GetTrainCardCountByColour(hand, colour, false) +
                         (colour == TrainColourType::Rainbow ? 0 : TrainCardUtilities::GetRainbowCount(hand));
        if (held < CityUtilities::GetStationClaimCost(*m_GameState, LocalPlayerId()))
            return;
        OnHandCardClickedCB(colour);
        if (TrainCardView* stack = SelectedStack())
            stack->ShowReticule(true);
        m_CurrCityID = m_ClaimableStations.front();
        m_CurrCityView = &m_BoardView->GetCityData(*m_CurrCityID);
        ShowRouteCitySelectedUI(m_CurrCityView->CityLocator(), false);
        m_GamepadIsSelectingRouteOrCity = true;
    }
    m_TriedToSeekNearbyRouteCity = true;
}

void MakeMoveViewState::ShowRouteCitySelectedUI(Vector3 worldPosition, bool isRoute) {
    m_SelectedRouteViewTargetWorldPosition = worldPosition;
    const Vector2 screenPoint =
        m_ScreenPositioningService->GameToScreenPoint(worldPosition) + m_CardScreenPositionOffset;
    m_PositionBoardCamera->UpdateDragTarget(screenPoint);
    PointerEvent pointer;
    pointer.Position = screenPoint;
    if (isRoute && m_CurrRoute)
        OnRouteClickedCB(*m_CurrRoute, pointer);
    else if (!isRoute && m_CurrCityID)
        OnCityClickedCB(*m_CurrCityID, pointer);
    m_IsRouteSelectionView = true;
}

void MakeMoveViewState::ProcessControllerInputNavigation() {
    if (!m_IsRouteSelectionView)
        return;
    const bool isPanning = m_PanZoomInputDetected || m_ControllerInputState == NavType::CameraPanning;
    NavType mode = NavType::None;
    if (CheckCanAndIsQuickSnapping())
        mode = NavType::QuickSnap;
    else if (glm::length(m_JoysticNavigateFreeSelectionVector) > kStickDeadZone)
        mode = NavType::FreeRoam;
    else if (!m_TriedToSeekNearbyRouteCity)
        mode = NavType::SeekNearby;
    if (mode == NavType::None && isPanning)
        mode = NavType::CameraPanning;
    m_ControllerInputState = mode;
    m_PositionBoardCamera->EnablePanningForSelectionView(mode == NavType::CameraPanning);

    switch (mode) {
    case NavType::None: return UpdateCardUIAndCameraPanningToMatchCurrentTargetWorldPosition();
    case NavType::CameraPanning: return ProcessSelectedRouteTrackSelectedNavigation();
    case NavType::FreeRoam: return ProcessSelectedRouteGamepadFreeRoamNavigation();
    case NavType::SeekNearby: return ProcessSelectedRouteGamepadSeekNearbyNavigation();
    case NavType::QuickSnap: return ProcessSelectedRouteGamepadQuickSnapNavigation();
    }
    throw std::out_of_range(fmt::format("No such navigation mode: {0}", int(mode)));
}

bool MakeMoveViewState::CheckCanAndIsQuickSnapping() {
    if (!m_GamepadIsSelectingRouteOrCity) {
        m_AllowGamepadDPadNavigateRouteAndCityInput = true;
        return false;
    }
    if (!m_AllowGamepadDPadNavigateRouteAndCityInput) {
        m_GamepadNavigateRouteAndCityInputDelayTimer += Time::DeltaTime();
        if (m_GamepadNavigateRouteAndCityInputDelayTimer <= m_GamepadNavigateRouteAndCityInputDelay)
            return false;
        m_AllowGamepadDPadNavigateRouteAndCityInput = true;
    }
    const Vector2 pad = m_GamepadNavigateRouteAndCityVector;
    if (std::abs(pad.x) > kStickDeadZone || std::abs(pad.y) > kStickDeadZone) {
        m_GamepadNavigateRouteAndCityInputDelayTimer = 0;
        m_AllowGamepadDPadNavigateRouteAndCityInput = false;
        return true;
    }
    return false;
}

void MakeMoveViewState::UpdateCardUIAndCameraPanningToMatchCurrentTargetWorldPosition() {
    m_SelectedRouteView->UpdateCardPositionInstant(m_SelectedRouteViewTargetWorldPosition, SelectedStack());
    m_PositionBoardCamera->UpdateDragTarget(
        m_ScreenPositioningService->GameToScreenPoint(m_SelectedRouteViewTargetWorldPosition) +
        m_CardScreenPositionOffset);
}

void MakeMoveViewState::ProcessSelectedRouteTrackSelectedNavigation() {
    if (m_CurrRouteView)
        m_SelectedRouteViewTargetWorldPosition = m_CurrRouteView->LocatorMidPoint();
    else if (m_CurrCityView)
        m_SelectedRouteViewTargetWorldPosition = m_CurrCityView->CityLocator();
    else
        return Log::Error("No route or city is selected, this state should not be possible");
    m_SelectedRouteView->UpdateCardPositionInstant(m_SelectedRouteViewTargetWorldPosition, SelectedStack());
}

void MakeMoveViewState::ProcessSelectedRouteGamepadFreeRoamNavigation() {
    m_TriedToSeekNearbyRouteCity = false;
    if (m_SelectedRouteView->AreButtonsShown())
        m_SelectedRouteView->ShowButtons(false);
    m_CurrRoute.reset();
    m_CurrRouteView = nullptr;
    m_CurrCityID.reset();
    m_CurrCityView = nullptr;
    if (m_SelectedRouteViewShowUICancelTokenSource) {
        m_SelectedRouteViewShowUICancelTokenSource->Cancel();
        m_SelectedRouteViewShowUICancelTokenSource.reset();
    }

    const float speed = m_SelectedRouteViewUIMinPanSpeed +
                        (m_SelectedRouteViewUIMaxPanSpeed - m_SelectedRouteViewUIMinPanSpeed) *
                            m_PositionBoardCamera->NormalizedZoomLevel();
    Vector3& target = m_SelectedRouteViewTargetWorldPosition;
    target = m_PositionBoardCamera->MoveSelectionPoint(target, m_JoysticNavigateFreeSelectionVector, speed);
    UpdateCardUIAndCameraPanningToMatchCurrentTargetWorldPosition();

    TrainCardView* stack = SelectedStack();
    if (!stack)
        return;
    const Vector2 probe = m_ScreenPositioningService->UIToScreenPoint(stack->GetReticulePosition());
    Log::Info(fmt::format("targetCursorPosition: ({0}, {1})", probe.x, probe.y));
    Log::Info(fmt::format("targetCursorWorldPosition: ({0}, {1}, {2})", target.x, target.y, target.z));

    const auto candidates = RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(
        *m_GameState, LocalPlayerId(), m_SelectedTrainCard);
    Route hovered;
    const bool hasRoute = m_BoardView->GetRouteUnderCursor(probe, candidates, hovered);
    std::string city;
    const bool hasCity = m_BoardView->GetCityUnderCursor(probe, city);
    if (!hasRoute)
        EnableControllerAddCardsButton(false);
    const bool isChanged =
        hasRoute != m_SelectedRoute.has_value() || (hasRoute && !(*m_SelectedRoute == hovered));
    m_SelectedRoute = hasRoute ? std::optional(hovered) : std::nullopt;
    m_SelectedStationId = hasCity ? std::optional(city) : std::nullopt;
    m_BoardView->ShowRouteSelected(hovered, hasRoute);
    m_BoardView->ShowCitySelected(
        city, hasCity && CityUtilities::IsStationClaimable(*m_GameState, LocalPlayerId(), city));
    CardList cards;
    if (hasRoute && isChanged &&
        RouteStateUtilities::GetBestCardsForRouteClaim(*m_GameState, hovered, m_SelectedTrainCard,
                                                       LocalPlayerId(), cards))
        m_SfxController->Play("SFX_CardPointerRouteHover", 1, true);
    // Over nothing this hides the preview, and the hand stops counting what the last track would take.
    ShowClaimCardPreview(m_SelectedTrainCard, m_SelectedRoute, m_SelectedStationId);
}

void MakeMoveViewState::ProcessSelectedRouteGamepadSeekNearbyNavigation() {
    const Vector2 targetPoint =
        m_ScreenPositioningService->GameToViewPoint(m_SelectedRouteViewTargetWorldPosition);
    float best = std::numeric_limits<float>::max();
    std::optional<Route> foundRoute;
    std::optional<std::string> foundCity;
    const auto isNearer = [&](Vector3 locator) {
        const float distance =
            glm::distance(m_ScreenPositioningService->GameToViewPoint(locator), targetPoint);
        if (distance > best || distance > m_SelectedRouteMinValidSeekNearbyDistance)
            return false;
        best = distance;
        return true;
    };
    if (m_CanSelectRoutes)
        for (const Route& route : m_ClaimableRoutes)
            if (RouteView* view = ViewOf(route); view && view->Object().IsActiveInHierarchy())
                for (const BoardPose& locator : view->Locators())
                    if (isNearer(locator.Position))
                        foundRoute = route;
    if (m_GameState->IsRuleEnabled(ExtraGameRuleType::Stations) && m_CanSelectStations)
        for (const std::string& city : m_ClaimableStations)
            if (CityNodeView& node = m_BoardView->GetCityData(city);
                node.Object().IsActiveInHierarchy() && isNearer(node.CityLocator())) {
                foundCity = city;
                foundRoute.reset();
            }

    m_BoardView->HideStationSelectors();
    m_IsChoosingStation = false;
    m_BoardView->ShowRouteSelected({}, false);
    if (foundRoute) {
        Log::Info("Seek nearby: Found new route!");
        m_CurrRoute = foundRoute;
        m_CurrRouteView = ViewOf(*foundRoute);
        m_CurrCityID.reset();
        m_CurrCityView = nullptr;
        if (m_CurrRouteView)
            ShowRouteCitySelectedUI(m_CurrRouteView->LocatorMidPoint(), true);
    } else if (foundCity) {
        Log::Info("Seek nearby: Found new city!");
        m_CurrCityID = foundCity;
        m_CurrCityView = &m_BoardView->GetCityData(*foundCity);
        m_CurrRoute.reset();
        m_CurrRouteView = nullptr;
        ShowRouteCitySelectedUI(m_CurrCityView->CityLocator(), false);
    } else {
        Log::Info("Seek nearby: Found no valid new route or city!");
    }
    m_TriedToSeekNearbyRouteCity = true;
}

void MakeMoveViewState::ProcessSelectedRouteGamepadQuickSnapNavigation() {
    const Vector2 direction = NormalisedOrZero(m_GamepadNavigateRouteAndCityVector, kZeroLength);
    const auto screenOf = [this](Vector3 point) {
        return m_ScreenPositioningService->GameToScreenPoint(point);
    };
    const Vector2 origin = m_CurrRouteView  ? screenOf(m_CurrRouteView->LocatorMidPoint())
                           : m_CurrCityView ? screenOf(m_CurrCityView->CityLocator())
                                            : screenOf(m_SelectedRouteViewTargetWorldPosition);

    float bestAlignment = -2, bestDistance = std::numeric_limits<float>::max();
    bool isInsideCone = false;
    std::optional<Route> foundRoute;
    std::optional<std::string> foundCity;
    const auto isBetter = [&](Vector2 point) {
        const Vector2 toCandidate = point - origin;
        const float alignment = glm::dot(direction, NormalisedOrZero(toCandidate, kZeroLength));
        if (alignment > kQuickSnapCone) {
            const float distance = glm::length(toCandidate);
            if (distance >= bestDistance)
                return false;
            isInsideCone = true;
            bestDistance = distance;
            bestAlignment = alignment;
            return true;
        }
        if (isInsideCone || alignment <= bestAlignment)
            return false;
        bestAlignment = alignment;
        return true;
    };
    if (m_CanSelectRoutes)
        for (const Route& route : m_ClaimableRoutes) {
            RouteView* view = ViewOf(route);
            if (!view || (m_CurrRouteView && (view->Object().Name() == m_CurrRouteView->Object().Name() ||
                                              !view->Object().IsActiveInHierarchy())))
                continue;
            if (isBetter(screenOf(view->LocatorMidPoint())))
                foundRoute = route;
        }
    if (m_GameState->IsRuleEnabled(ExtraGameRuleType::Stations) && m_CanSelectStations)
        for (const std::string& city : m_ClaimableStations) {
            CityNodeView& node = m_BoardView->GetCityData(city);
            if (m_CurrCityView && (node.Object().Name() == m_CurrCityView->Object().Name() ||
                                   !node.Object().IsActiveInHierarchy()))
                continue;
            if (isBetter(screenOf(node.CityLocator()))) {
                foundCity = city;
                foundRoute.reset();
            }
        }

    if (foundRoute) {
        if (m_IsChoosingStation)
            m_BoardView->HideStationSelectors();
        m_CurrRoute = foundRoute;
        m_CurrRouteView = ViewOf(*foundRoute);
        m_CurrCityID.reset();
        m_CurrCityView = nullptr;
        if (m_CurrRouteView)
            ShowRouteCitySelectedUI(m_CurrRouteView->LocatorMidPoint(), true);
    } else if (foundCity) {
        if (!m_IsChoosingStation)
            m_BoardView->ShowRouteSelected({}, false);
        m_CurrCityID = foundCity;
        m_CurrCityView = &m_BoardView->GetCityData(*foundCity);
        m_CurrRoute.reset();
        m_CurrRouteView = nullptr;
        ShowRouteCitySelectedUI(m_CurrCityView->CityLocator(), false);
    }
}

// Buttons of the gamepad.

void MakeMoveViewState::HandleCancelAction(const InputContext&) {
    if (m_GameState->AfterUpdatesViewState == GameViewStateType::GameOver ||
        m_PauseMenuView->IsPauseMenuOpen() || m_IsChoosingASouvenir || !m_SelectedRouteView->CanInput())
        return;
    if (m_HudView->IsDestinationCardHandOpen())
        return ConsoleTogglePanelAndRestoreNavigation();
    if (m_ConfirmStationUI->IsShown())
        m_ConfirmStationUI->OnStationCancelledCB();
    if (!m_GamepadIsSelectingRouteOrCity)
        return;
    if (TrainCardView* stack = SelectedStack()) {
        stack->ShowReticule(false);
        HandleCardDrop(*stack);
    }
    OnSelectedRouteCancelCB();
    m_ClaimableRoutes.clear();
    m_ClaimableStations.clear();
    m_PositionBoardCamera->RemoveDragTarget();
}

void MakeMoveViewState::HandleTicketsButtonAction(const InputContext&) {
    ConsoleTogglePanelAndRestoreNavigation();
}

void MakeMoveViewState::ConsoleTogglePanelAndRestoreNavigation() {
    if (m_PauseMenuView->IsPauseMenuOpen() || m_DestinationCardsHandView->IsSelectingTicketsMode() ||
        (m_GameState->LobbyData && m_GameState->LobbyData->IsPassAndPlay() && m_PassAndPlayView->IsShown()))
        return;
    const bool hasDrawn = m_GameState->NumCardsDrawnThisTurn > 0;
    const auto pile = m_TrainCardPilesUI->TryGetSelectedCardIndex(Selection::Current());
    m_PreviousNavState =
        hasDrawn && pile ? std::pair{NavState::DrawPile, *pile} : std::pair{NavState::DrawButton, 0};
    m_HudView->ToggleDestinationCardHandPanel(WhileAlive(this, [this, hasDrawn] {
        if (hasDrawn)
            SetValidSelectionTarget();
        else if (m_IsChoosingASouvenir)
            m_SouvenirView->RestoreSouvenirChoiceHighlighting();
    }));
}

void MakeMoveViewState::SetValidSelectionTarget() {
    if (!Selection::IsNavigationEnabled())
        return Log::Warning("MakeMoveViewState : Event System is NULL");
    if (m_PauseMenuView->IsPauseMenuOpen() || m_InGameFtue->OpenPopupFlagSet)
        return;
    SceneObject candidate = m_LastSelectedUI;
    const bool isValid = candidate && ValidateLastSelection(candidate);
    const bool canDrawFaceDown = GameStateUtilities::IsFaceDownDrawAllowed(*m_GameState);
    const bool canDrawFaceUp = GameStateUtilities::IsFaceUpDrawAllowed(*m_GameState);
    const NavState previous = m_PreviousNavState.first;
    if ((!canDrawFaceDown && previous == NavState::DrawButton) ||
        (!canDrawFaceUp && previous == NavState::DrawPile) || !isValid) {
        const bool hasDrawn = m_GameState->NumCardsDrawnThisTurn > 0;
        if (hasDrawn && canDrawFaceDown) {
            Selection::Set(m_TrainDeckUI->GetObject("DrawButton"));
            return;
        }
        if (hasDrawn && canDrawFaceUp) {
            TrainCardView* card =
                previous == NavState::DrawPile
                    ? m_TrainCardPilesUI->TryGetNearestTrainPileCard(m_PreviousNavState.second, true)
                    : m_TrainCardPilesUI->TryGetTopMostTrainPileCard();
            candidate = card ? card->GetCardButton().Object() : SceneObject();
        } else if (TrainCardView* held = m_HandView->TryGetRightMostHeldCard()) {
            candidate = held->GetCardButton().Object();
        } else if (Selectable* tickets = m_HudView->GetDestinationCardsButton()) {
            candidate = tickets->Object();
        }
    }
    Selection::Set(candidate);
    m_Input->SelectSceneObject(candidate);
}

bool MakeMoveViewState::ValidateLastSelection(SceneObject object) const {
    if (m_PreviousNavState.first == NavState::DrawPile) {
        const TrainCardView* card = m_TrainCardPilesUI->GetTrainCardViewForPile(m_PreviousNavState.second);
        if (!card || !card->Object().IsActiveInHierarchy())
            return false;
    }
    return object.IsActiveInHierarchy();
}

void MakeMoveViewState::OnCardDestroyed(int) {
    if (ScriptingDefineChecker::IsVlwUseController() && m_GameState->NumCardsDrawnThisTurn > 0 &&
        m_PreviousNavState.first == NavState::DrawPile)
        SetValidSelectionTarget();
}

// Adding cards to a claim that combines them.

void MakeMoveViewState::EnableControllerAddCardsButton(bool enable) {
    if (!m_InputManager || enable == m_IsAddCardsButtonEnabled)
        return;
    m_IsAddCardsButtonEnabled = enable;
    if (enable)
        m_InputManager->RegisterActionCallback(QVTInputAction::Core_ControllerWestButton, this,
                                               &MakeMoveViewState::HandleAddCardsButtonAction);
    else
        m_InputManager->UnregisterActionCallback(QVTInputAction::Core_ControllerWestButton, this,
                                                 &MakeMoveViewState::HandleAddCardsButtonAction);
}

void MakeMoveViewState::HandleAddCardsButtonAction(const InputContext&) {
    m_IsAddCardsViewOpen = true;
    EnableControllerAddCardsButton(false);
    EnableCardCombineViewCallbacks(true);
    const auto onClosed = WhileAlive(this, [this] {
        m_IsAddCardsViewOpen = false;
        EnableCardCombineViewCallbacks(false);
        m_SelectedRouteView->ShowButtons(true);
        Selection::Set({});
        m_Input->SelectSceneObject({});
    });
    m_SelectedRouteView->ShowAddCardsView(onClosed, onClosed);
}

void MakeMoveViewState::EnableCardCombineViewCallbacks(bool on) {
    if (!m_InputManager)
        return;
    const bool hasTicketsAction = !m_GameManager->IsCompanionAppHost();
    if (on) {
        m_InputManager->UnregisterActionCallback(QVTInputAction::Core_Cancel, this,
                                                 &MakeMoveViewState::HandleCancelAction);
        if (hasTicketsAction)
            m_InputManager->UnregisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this,
                                                     &MakeMoveViewState::HandleTicketsButtonAction);
        m_InputManager->RegisterActionCallback(
            QVTInputAction::Core_Submit, this,
            [this](const InputContext&) { m_SelectedRouteView->ConfirmCombineCardHand(); });
        m_InputManager->RegisterActionCallback(
            QVTInputAction::Core_Cancel, this,
            [this](const InputContext&) { m_SelectedRouteView->CancelCombineCardHand(); });
        return;
    }
    m_InputManager->UnregisterActionCallback(QVTInputAction::Core_Submit, this);
    m_InputManager->UnregisterActionCallback(QVTInputAction::Core_Cancel, this);
    m_InputManager->RegisterActionCallback(QVTInputAction::Core_Cancel, this,
                                           &MakeMoveViewState::HandleCancelAction);
    if (hasTicketsAction)
        m_InputManager->RegisterActionCallback(QVTInputAction::Core_ControllerNorthButton, this,
                                               &MakeMoveViewState::HandleTicketsButtonAction);
}

} // namespace Corvanta
