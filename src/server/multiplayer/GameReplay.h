#pragma once

#include "multiplayer/records/service/NetworkGameEvent.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"

namespace Corvanta::Server {

using Plexor::Values::Game::NetworkGameEvent;

// How the server plays a game's moves by the rules, for the referee and for the results.

/// The game's tables, read once for every lane, which each take a copy that shares their rows.
const DataProvider& PackagedTables();

/// Executes the move on the state and gives the rules' refusal, empty when they take it. A refused move
/// has been seen by the state all the same: its holder plays the game again from the start.
std::string ExecuteMove(GameState& state, GameEventData event);

/// Executes the move on the state as `ExecuteMove` does, but a move that the rules refuse leaves the state
/// as it was: a refusal changes nothing but the view states and the error, which are put back, and the list
/// of events, which forgets it. `isKept` is false when the rules threw, which leaves the state in doubt.
std::string TryMove(GameState& state, GameEventData event, bool& isKept);

/// A seat's final score by the rules, and its place with its map's tie-breaks, as the victory screen
/// shows them.
struct FinalSeat {
    PlayerIdType Seat = PlayerIdType::Uninitialised;
    int Score = 0;
    int Place = 0;
};

/// Every seat of a game that its moves have ended, in the order of its lobby.
std::vector<FinalSeat> FinalSeatsOf(const GameState& state);

/// A game played from nothing by the moves that a device sent, each of which must be the next by number
/// and taken by the rules, the first creating it.
struct SentGame {
    static constexpr size_t kMaxMoves = 4000;

    std::shared_ptr<const LobbyData> Lobby; ///< As the game's creation seats it.
    std::vector<FinalSeat> Seats;
    /// SHA-256, in hex, of what makes the play what it is: the creation's map, seed and dealing, which
    /// seats are people and which computer players, and every later move as the rules read it. The ids
    /// of the game and its members, names, times and numbering are left out, so the same play sent again
    /// under another game's id, or another player's, has the same digest.
    std::string Digest;
};

/// Throws `std::invalid_argument` with the reason when the moves are too many, one is refused, or they
/// leave the game unended.
SentGame ReplaySentGame(const std::vector<NetworkGameEvent>& events);

} // namespace Corvanta::Server
