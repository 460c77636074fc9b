#include "hud/HudBoard.h"

#include "board/BoardView.h"
#include "board/CameraDynamicFOV.h"
#include "board/PositionBoardCamera.h"
#include "board/claims/TrainPlacingView.h"
#include "board/pins/MapPinManager.h"
#include "hud/ClaimRoutePreview.h"
#include "rules/state/GameState.h"

namespace Corvanta {

void HudBoard::Construct(GameState& gameState, BoardView& board, PositionBoardCamera& camera,
                         MapPinManager& pins, TrainPlacingView& trains, ClaimRoutePreview& claimPreview) {
    m_GameState = &gameState;
    m_BoardView = &board;
    m_Camera = &camera;
    m_MapPinManager = &pins;
    m_TrainPlacingView = &trains;
    m_ClaimRoutePreview = &claimPreview;
    camera.OnCameraMoved.Add(this, [this] { OnCameraMoved(); });
}

void HudBoard::SetPanningEnabled(bool isEnabled) {
    m_Camera->EnablePanning = isEnabled;
}

void HudBoard::SetInteractionEnabled(bool isEnabled) {
    m_Camera->SetInteractionEnabled(isEnabled);
}

void HudBoard::SetRoomForTopBanner(bool isRoomMade) {
    Weak(m_Camera->Object().GetComponent<CameraDynamicFOV>())->SetRoomForTopBanner(isRoomMade);
}

void HudBoard::ClearPlayerMarks() {
    m_BoardView->HideCityHighlights();
    m_MapPinManager->RemoveAllPins();
    m_Camera->ZoomOut();
}

void HudBoard::RestorePlayerMarks(PlayerIdType seat) {
    m_BoardView->UpdateCityHighlights(m_GameState->Player(seat));
    m_MapPinManager->RestorePlayerPins(seat);
}

void HudBoard::HighlightClaimedRoute(const Route& route) {
    m_TrainPlacingView->HighlightClaimedRoute(route);
}

void HudBoard::StopAllClaimedRouteHighlights() {
    m_TrainPlacingView->StopAllClaimedRouteHighlights();
}

void HudBoard::SetPreviewTrains(const std::string& carriageId, const std::string& locomotiveId) {
    m_ClaimRoutePreview->SetCarriageImage(Assets::LoadSprite("Misc_" + carriageId + "_2x"));
    m_ClaimRoutePreview->SetLocomotiveImage(Assets::LoadSprite("Misc_" + locomotiveId + "_2x"));
}

} // namespace Corvanta
