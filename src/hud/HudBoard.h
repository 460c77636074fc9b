#pragma once

#include "hud/IHudBoard.h"

namespace Corvanta {

class BoardView;
class GameState;
class MapPinManager;
class PositionBoardCamera;
class TrainPlacingView;

// TODO: Pass the claims' preview on, once that view exists.
class HudBoard : public IHudBoard, public Tracked {
public:
    void Construct(GameState& gameState, BoardView& board, PositionBoardCamera& camera, MapPinManager& pins,
                   TrainPlacingView& trains);

    void SetPanningEnabled(bool isEnabled) override;
    void SetInteractionEnabled(bool isEnabled) override;
    void ClearPlayerMarks() override;
    void RestorePlayerMarks(PlayerIdType seat) override;
    void HighlightClaimedRoute(const Route& route) override;
    void StopAllClaimedRouteHighlights() override;

private:
    GameState* m_GameState = nullptr;
    BoardView* m_BoardView = nullptr;
    PositionBoardCamera* m_Camera = nullptr;
    MapPinManager* m_MapPinManager = nullptr;
    TrainPlacingView* m_TrainPlacingView = nullptr;
};

} // namespace Corvanta
