#pragma once

#include "rules/state/RandomNumberGenerator.h"
#include "session/viewstates/turn/MakeMoveViewState.h"
#include "support/game/AppTest.h"

namespace Corvanta {

class HandView;
class TrainCardPilesView;

/// A local game against the computer, played up to the local player's turn. The states of the opening and
/// of the playback are stood in for: the test makes the local player's opening moves, and lays the table
/// out from the game as it is.
class TurnTest : public AppTest {
protected:
    static constexpr auto kMe = PlayerIdType::Player1;

    /// Ends with the local player's turn on show.
    void OpenTurn(const std::string& mapId = "Brennor", Edition edition = Edition::Desktop(),
                  GameModeType mode = GameModeType::Singleplayer, int seatCount = 2);
    /// Plays on until the local player's turn starts again, laying the table out before it does.
    [[nodiscard]] bool PlayUntilMyTurn();
    /// The hand, the piles, the decks and the board as the game has them now.
    void LayOutTable();

    /// Waits until that many events have been executed.
    [[nodiscard]] bool Executes(int eventCount);
    int EventCount() { return Count(State().GameCommandsHistory()); }
    const GameCommand& LastCommand() { return *State().GameCommandsHistory().back().GameCommand; }

    MakeMoveViewState& Turn() { return Get<MakeMoveViewState>(); }
    GameState& State() { return Get<GameState>(); }
    PlayerGameState& Me() { return State().Player(kMe); }
    /// Gives the local player exactly these cards.
    void SetHand(const CardList& cards);
    Vector2 OnScreen(Vector3 point);
    Vector2 RouteOnScreen(const Route& route);
    Vector2 CityOnScreen(const std::string& cityId);
    Vector2 StackOnScreen(TrainColourType colour);
    /// A route of the map with this track, unclaimed.
    Route FindRoute(const std::function<bool(const RouteRawData&)>& matches);
    std::string TooltipText();
    bool IsShown(const Component& view, std::string_view id);

    void StepSeconds(double seconds) { Step(int(seconds * 60 + 0.5)); }

    RandomNumberGenerator Chance{11};
};

} // namespace Corvanta
