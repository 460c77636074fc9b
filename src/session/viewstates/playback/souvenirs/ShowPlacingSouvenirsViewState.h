#pragma once

#include "core/async/Cancellation.h"
#include "engine/input/Pointer.h"
#include "session/viewstates/GameViewState.h"
#include "session/viewstates/turn/MakeMoveViewState.h"

namespace Corvanta {

class BoardView;
class CityNodeView;
class CorvantaInputManager;
class HandView;
class HudView;
class InGameFTUE;
class MapPinManager;
class PassAndPlayView;
class PauseMenuView;
class PositionBoardCamera;
class ScreenPositioningService;
class SelectedRouteView;
class SouvenirTrayView;
class SouvenirView;
class ToastManager;
struct InputContext;

/// Before the first turn, the last seats each place a pile of souvenirs on a city that has none. It shows
/// the start piles once, lets the local player drag or tap a souvenir onto a city, and shows the others'.
class ShowPlacingSouvenirsViewState : public GameViewState {
public:
    ShowPlacingSouvenirsViewState() : GameViewState(GameViewStateType::PlacingSouvenirs) {}
    void Construct(SouvenirTrayView& tray, BoardView& board, ToastManager& toasts, SouvenirView& souvenirs,
                   SelectedRouteView& selectedRoute, InGameFTUE& ftue, PositionBoardCamera& boardCamera,
                   HandView& hand, HudView& hud, PassAndPlayView& passAndPlay, MapPinManager& pins,
                   PauseMenuView& pauseMenu, ScreenPositioningService& screenPositioning,
                   CorvantaInputManager* inputManager);

    void OnEnter() override;
    /// With a gamepad, the stick leads the picked souvenir over the board to a city.
    void Update() override;
    void OnExit() override;
    void ShowGameStateUpdate() override;

    /// How long a placement that was not sent waits before the tray is offered again.
    static constexpr float kPlacementRetryDelay = 2;

private:
    void HandOver();
    Task<> UpdatePlacing();
    Task<> ShowPreviousPlacement();
    void OfferTray();

    void RegisterCallbacks();
    void UnRegisterCallbacks();
    void SetCityHighlights(bool isOn);
    /// Only a city without a pile takes one.
    bool CanTakePile(const std::string& cityId) const;

    void OnDragStart(SouvenirType type);
    void OnDragUpdate(SouvenirType type, Vector2 reticule);
    /// Marks the free city under the point, if any, in place of the one marked before.
    void HoverCityAt(Vector2 screenPoint, std::string& hoveredCityId);
    void OnDragEnd(SouvenirType type, Vector2 reticule, Vector2 iconPosition);
    void OnSouvenirClicked(SouvenirType type);
    void OnNodeClicked(const std::string& cityId, const PointerEvent& event);
    void OnNodeSelectConfirmed();
    void OnSelectedRouteCancelled();
    void ClearSelection();
    Task<> OnSouvenirPlacementConfirmed(SouvenirType type, std::string cityId, Vector2 iconPosition);
    /// The confirmation panel at a city, with the picked souvenir on it.
    void ShowConfirmationAt(const std::string& cityId);

    // The gamepad's way to a city.
    using NavType = MakeMoveViewState::NavType;
    void ProcessControllerInputNavigation();
    void ProcessFreeRoamNavigation();
    void ProcessSeekNearbyNavigation();
    void KeepPanelAndCameraOnTarget();
    void SelectNearestCityAfterPlacement();
    void StartControllerTarget();
    void HandleJoystickNavigateAction(const InputContext& context);
    void HandleConsoleCancel(const InputContext& context);

    SouvenirTrayView* m_SouvenirTrayView = nullptr;
    BoardView* m_BoardView = nullptr;
    ToastManager* m_ToastManager = nullptr;
    SouvenirView* m_SouvenirView = nullptr;
    SelectedRouteView* m_SelectedRouteView = nullptr;
    InGameFTUE* m_InGameFTUE = nullptr;
    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    HandView* m_HandView = nullptr;
    HudView* m_HudView = nullptr;
    PassAndPlayView* m_PassAndPlayView = nullptr;
    MapPinManager* m_MapPinManager = nullptr;
    PauseMenuView* m_PauseMenuView = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    CorvantaInputManager* m_InputManager = nullptr;

    std::vector<std::string> m_NodesWithoutSouvernirs;
    bool m_IsInitialSequenceComplete = false;
    bool m_IsWaitingForNodeSelect = false;
    bool m_IsWaitingForConfirmation = false;
    SouvenirType m_CurrentSouvenirBeingPlaced = SouvenirType::None;
    std::string m_LastSelectedNodeName;
    CancellationSource m_SelectionAnimationCancellationToken;
    bool m_ListenForInput = true;
    bool m_IsSubscribed = false, m_HasRegisteredConsoleCallbacks = false;
    Vector2 m_ButtonsPositionOffset{0, 85};

    static constexpr float kStickDeadZone = 0.3f, kSeekNearbyDistance = 0.07f;
    CityNodeView* m_CurrCityView = nullptr;
    std::string m_CurrCityId;
    /// The city under the souvenir while the stick leads it.
    std::string m_HoveredCityId;
    Vector3 m_SelectedRouteViewTargetWorldPosition{};
    Vector2 m_JoysticNavigateFreeSelectionVector{};
    NavType m_ControllerInputState = NavType::None;
    bool m_TriedToSeekNearbyRouteCity = false;
    Vector2 m_CardScreenPositionOffset{0, -160};
};

} // namespace Corvanta
