#pragma once

#include "rules/commands/Commands.h"
#include "rules/state/GameState.h"
#include "support/rules/TestTables.h"

namespace Corvanta {

/// A game with no session around it: commands are executed at once, a second apart.
class TestGame {
public:
    /// No game is created yet.
    explicit TestGame(DataProvider provider = PackagedProvider());

    /// Created, and showing the turn order.
    TestGame(const std::string& mapId, int seatCount, int seed = 1,
             DataProvider provider = PackagedProvider());
    TestGame(const TestGame&) = delete;

    /// A pass-and-play lobby without timers, of the humans "user1", "user2" and so on.
    static LobbyData MakeLobby(const std::string& mapId, int seatCount);

    /// Tells whether the command was accepted; `State.ErrorDescription` says why not.
    bool Play(std::shared_ptr<const GameCommand> command);
    template <std::derived_from<GameCommand> Command>
    bool Play(Command command) {
        return Play(std::make_shared<const Command>(std::move(command)));
    }

    // These play random legal moves, and throw if one is refused or the game goes on for ever.
    void PlayUntil(const std::function<bool()>& isDone);
    void PlayToFirstTurn();
    void PlayToEnd();

    bool StartTurn() { return Play(TurnStartCommand(Seat(), Now)); }
    PlayerIdType Seat() const { return State.CurrentPlayer(); }
    PlayerGameState& Player() { return State.Player(Seat()); }

    DataProvider Provider;
    GameState State;
    DateTime Now = DateTime::FromDate(2026, 6, 1, 12);
    RandomNumberGenerator Chance{1}; ///< Chooses the random moves.
};

} // namespace Corvanta
