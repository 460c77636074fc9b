#pragma once

#include "core/async/Cancellation.h"
#include "engine/input/Pointer.h"
#include "session/viewstates/GameViewState.h"

namespace Corvanta {

class BoardView;
class HandView;
class HudView;
class InGameFTUE;
class MapPinManager;
class PassAndPlayView;
class PositionBoardCamera;
class SelectedRouteView;
class SouvenirTrayView;
class SouvenirView;
class ToastManager;

/// Before the first turn, the last seats each place a pile of souvenirs on a city that has none. It shows
/// the start piles once, lets the local player drag or tap a souvenir onto a city, and shows the others'.
class ShowPlacingSouvenirsViewState : public GameViewState {
public:
    ShowPlacingSouvenirsViewState() : GameViewState(GameViewStateType::PlacingSouvenirs) {}
    void Construct(SouvenirTrayView& tray, BoardView& board, ToastManager& toasts, SouvenirView& souvenirs,
                   SelectedRouteView& selectedRoute, InGameFTUE& ftue, PositionBoardCamera& boardCamera,
                   HandView& hand, HudView& hud, PassAndPlayView& passAndPlay, MapPinManager& pins);

    void OnEnter() override;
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
    void OnDragEnd(SouvenirType type, Vector2 reticule, Vector2 iconPosition);
    void OnSouvenirClicked(SouvenirType type);
    void OnNodeClicked(const std::string& cityId, const PointerEvent& event);
    void OnNodeSelectConfirmed();
    void OnSelectedRouteCancelled();
    void ClearSelection();
    Task<> OnSouvenirPlacementConfirmed(SouvenirType type, std::string cityId, Vector2 iconPosition);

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

    std::vector<std::string> m_NodesWithoutSouvernirs;
    bool m_IsInitialSequenceComplete = false;
    bool m_IsWaitingForNodeSelect = false;
    bool m_IsWaitingForConfirmation = false;
    SouvenirType m_CurrentSouvenirBeingPlaced = SouvenirType::None;
    std::string m_LastSelectedNodeName;
    CancellationSource m_SelectionAnimationCancellationToken;
    bool m_ListenForInput = true;
    bool m_IsSubscribed = false;
    Vector2 m_ButtonsPositionOffset{0, 85};
};

} // namespace Corvanta
