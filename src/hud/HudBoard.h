/*
 * Declares the board as the HUD sees it, behind `IHudBoard`, so that the HUD depends on none of
 * the classes that draw it. The object holds no state of its own beyond pointers to those classes,
 * and every answer is worked out anew from them.
 */
#pragma once

#include "hud/IHudBoard.h"

namespace Corvanta {

// Names are enough here, as only pointers and references are used; the full headers stay in the
// source file.
class BoardView;
class ClaimRoutePreview;
class GameState;
class MapPinManager;
class PositionBoardCamera;
class ScreenPositioningService;
class TrainPlacingView;

class HudBoard : public IHudBoard, public Tracked {
public:
    void Construct(GameState& gameState, BoardView& board, PositionBoardCamera& camera, MapPinManager& pins,
                   TrainPlacingView& trains, ClaimRoutePreview& claimPreview,
                   const ScreenPositioningService& positioning);

    void SetPanningEnabled(bool isEnabled) override;
    void SetInteractionEnabled(bool isEnabled) override;
    void SetRoomForTopBanner(bool isRoomMade) override;
    void ClearPlayerMarks() override;
    void RestorePlayerMarks(PlayerIdType seat) override;
    std::vector<Rect> RouteOnScreen(const Route& route) const override;
    std::vector<Rect> SelectedRoutesOnScreen() const override;
    std::vector<Rect> RouteAtOnScreen(Vector2 screenPoint) const override;
    void HighlightClaimedRoute(const Route& route) override;
    void StopAllClaimedRouteHighlights() override;
    void SetPreviewTrains(const std::string& carriageId, const std::string& locomotiveId) override;

private:
    // None of these is owned. They are null until `Construct` has run, and the methods do not
    // check them.
    GameState* m_GameState = nullptr;
    BoardView* m_BoardView = nullptr;
    PositionBoardCamera* m_Camera = nullptr;
    MapPinManager* m_MapPinManager = nullptr;
    TrainPlacingView* m_TrainPlacingView = nullptr;
    ClaimRoutePreview* m_ClaimRoutePreview = nullptr;
    const ScreenPositioningService* m_ScreenPositioning = nullptr;
};

} // namespace Corvanta
