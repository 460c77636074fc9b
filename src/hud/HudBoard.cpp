/*
 * Gives the HUD one narrow way to the board, passing each request on to the camera, the pins, the
 * highlights, the trains or the claim preview. Its own work is measuring: it turns routes into
 * squares on the screen, from the slots of their carriages. The two queries for several routes or
 * for a point both end in `RouteOnScreen`, so they measure alike. `Construct` has to run before
 * anything else.
 */
#include "hud/HudBoard.h"

#include "board/BoardView.h"
#include "board/CameraDynamicFOV.h"
#include "board/PositionBoardCamera.h"
#include "board/ScreenPositioningService.h"
#include "board/claims/TrainPlacingView.h"
#include "board/pins/MapPinManager.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/popups/ScreenPlacement.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta {

// Only addresses are kept, so each object passed in must outlive this one or at least its last
// call.
void HudBoard::Construct(GameState& gameState, BoardView& board, PositionBoardCamera& camera,
                         MapPinManager& pins, TrainPlacingView& trains, ClaimRoutePreview& claimPreview,
                         const ScreenPositioningService& positioning) {
    m_GameState = &gameState;
    m_BoardView = &board;
    m_Camera = &camera;
    m_MapPinManager = &pins;
    m_TrainPlacingView = &trains;
    m_ClaimRoutePreview = &claimPreview;
    m_ScreenPositioning = &positioning;
    // The camera's event is passed on as the board's own, so that listeners need not know the
    // camera.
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
    m_ClaimRoutePreview->HidePreview();
}

// Brings back the city highlights and the pins only. The zoom and the claim preview that
// `ClearPlayerMarks` also reset stay as they are.
void HudBoard::RestorePlayerMarks(PlayerIdType seat) {
    m_BoardView->UpdateCityHighlights(m_GameState->Player(seat));
    m_MapPinManager->RestorePlayerPins(seat);
}

// A carriage covers about the distance to its neighbour; a track of one has nothing to measure by, so it
// counts as a square of the smallest size that the eye finds.
std::vector<Rect> HudBoard::RouteOnScreen(const Route& route) const {
    constexpr float kSmallestCarriage = 24;
    const RouteView* view = m_BoardView->GetRouteView(route);
    // A route without a view on this board gives an empty list, which callers can add or draw
    // without a check.
    if (!view)
        return {};
    std::vector<Vector2> points;
    // The order of the slots matters, since only neighbours in this list are measured against each
    // other below.
    for (const BoardPose& slot : view->Locators())
        points.push_back(m_ScreenPositioning->GameToScreenPoint(slot.Position));
    // The widest gap sets the side of all squares, and the smallest size is the floor. Points at x
    // = 0, 30 and 70 have gaps of 30 and 40, so the side is 40; with gaps of 10 it stays 24.
    float side = kSmallestCarriage;
    for (size_t i = 1; i < points.size(); ++i)
        side = std::max(side, glm::distance(points[i - 1], points[i]));
    return ScreenPlacement::SquaresAround(points, side);
}

std::vector<Rect> HudBoard::SelectedRoutesOnScreen() const {
    std::vector<Rect> squares;
    for (const Route& route : RouteStateUtilities::GetAllRoutes(*m_GameState)) {
        const RouteView* view = m_BoardView->GetRouteView(route);
        // Only routes that show their selector count as selected; the squares of all of them go
        // into one flat list, with no mark of where a route ends.
        if (!view || !view->IsSelectorShown())
            continue;
        const std::vector<Rect> track = RouteOnScreen(route);
        squares.insert(squares.end(), track.begin(), track.end());
    }
    return squares;
}

std::vector<Rect> HudBoard::RouteAtOnScreen(Vector2 screenPoint) const {
    // Filled in by the call below and read only if that call reports a hit.
    Route route;
    return m_BoardView->GetRouteUnderCursor(screenPoint, RouteStateUtilities::GetAllRoutes(*m_GameState),
                                            route)
               ? RouteOnScreen(route)
               : std::vector<Rect>{};
}

void HudBoard::HighlightClaimedRoute(const Route& route) {
    m_TrainPlacingView->HighlightClaimedRoute(route);
}

void HudBoard::StopAllClaimedRouteHighlights() {
    m_TrainPlacingView->StopAllClaimedRouteHighlights();
}

// The ids become asset names: "Red" would load "Misc_Red_2x". `HudView::SetCarriageAndLocoImages`
// builds the same names, so both have to follow a change of the pattern.
void HudBoard::SetPreviewTrains(const std::string& carriageId, const std::string& locomotiveId) {
    // The trains are drawn only from the side, so the preview shows the pictures that the panels do.
    m_ClaimRoutePreview->SetCarriageImage(Assets::LoadSprite("Misc_" + carriageId + "_2x"));
    m_ClaimRoutePreview->SetLocomotiveImage(Assets::LoadSprite("Misc_" + locomotiveId + "_2x"));
}

} // namespace Corvanta
