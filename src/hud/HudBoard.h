#pragma once

#include "hud/IHudBoard.h"

namespace Corvanta {

class BoardView;
class GameState;
class MapPinManager;
class PositionBoardCamera;

// TODO: Pass the claims' highlights and preview on, once those views exist.
class HudBoard : public IHudBoard, public Tracked {
public:
    void Construct(GameState& gameState, BoardView& board, PositionBoardCamera& camera, MapPinManager* pins);

    void SetPanningEnabled(bool isEnabled) override;
    void SetInteractionEnabled(bool isEnabled) override;
    void ClearPlayerMarks() override;
    void RestorePlayerMarks(PlayerIdType seat) override;

private:
    GameState* m_GameState = nullptr;
    BoardView* m_BoardView = nullptr;
    PositionBoardCamera* m_Camera = nullptr;
    MapPinManager* m_MapPinManager = nullptr;
};

} // namespace Corvanta
