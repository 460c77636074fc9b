#pragma once

#include "board/BoardHud.h"
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/ScreenPositioningService.h"
#include "rules/state/GameState.h"
#include "support/game/AppTest.h"

namespace Corvanta {

/// The real HUD, but it notes the counts and celebrations in place of showing them.
struct RecordingBoardHud : BoardHud {
    void UpdateTrainCount(PlayerIdType, int count) override { TrainCounts.push_back(count); }
    void UpdateTrainCardsCount(PlayerIdType, int count) override { CardCounts.push_back(count); }
    void SetCelebrating(PlayerIdType seat, bool isOn) override {
        if (isOn)
            Celebrated.push_back(seat);
    }
    void UpdateLocalPlayerMandalaCountText() override { ++MandalaCountUpdates; }

    std::vector<int> TrainCounts, CardCounts;
    std::vector<PlayerIdType> Celebrated;
    int MandalaCountUpdates = 0;
};

/// The whole application in a game that nobody plays, so that a test can drive the board's views.
class BoardTest : public AppTest {
protected:
    enum class Stage { FirstTurn, End };

    /// With every seat taken, `Player1` the local one, and the camera under the player's control.
    void OpenBoard(const std::string& mapId, Stage stage = Stage::FirstTurn,
                   Edition edition = Edition::Desktop());
    /// Shows all the trains, stations and souvenirs of the position at once.
    void ShowPosition();

    BoardView& Board() { return Get<BoardView>(); }
    PositionBoardCamera& BoardCamera() { return Get<PositionBoardCamera>(); }
    GameState& State() { return Get<GameState>(); }
    Vector2 OnScreen(Vector3 point) { return Get<ScreenPositioningService>().GameToScreenPoint(point); }
    Route FindRoute(const std::function<bool(const RouteRawData&)>& matches);
    int TrainsOnBoard();
    /// The dimmer in the tracks' layer, which darkens the board as its `brightness` falls from 1 to 0.
    SceneObject Dimmer();

    void StepSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }
    void Click(Vector2 screenPoint);
    [[nodiscard]] bool Ends(const auto& task, double maxSeconds = 60) {
        return StepUntil([&] { return task.IsDone(); }, maxSeconds) && task.IsSucceeded();
    }

    RecordingBoardHud Hud;
};

} // namespace Corvanta
