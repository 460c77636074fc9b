#pragma once

#include "rules/Vocabulary.h"

#include <vector>

namespace Corvanta {

class GameState;

/// The face-up cards, and what the game is waiting for.
namespace GameStateUtilities {

BOOST_DEFINE_ENUM_CLASS(MoveType, DrawFromDeck, DrawFromFaceUp, DrawDestinationCard, ClaimRoute, ClaimStation)

inline constexpr std::string_view UserIdSeparator = ",";

struct FaceUpCardCounts {
    int NonLocos = 0;
    int Locos = 0;
};

/// Fills the empty slots, redeals a row with too many locomotives, and shuffles the discards into an
/// empty deck. It draws from the game's generator, and leaves a `RefillRecord`.
void ReplenishTrainCards(GameState& state);

// The draws that the move screen offers. They keep a player from a first card that has no second.
FaceUpCardCounts GetFaceUpCardCounts(const GameState& state);
bool IsFaceDownDrawAllowed(const GameState& state);
bool IsFaceUpDrawAllowed(const GameState& state);
TrainColourType GetDisabledFaceUpColour(const GameState& state);
bool CanDrawLocomotive(const GameState& state);

/// The current player may pass only when this is empty, or when the turn is stuck (`IsSecondDrawBarred`).
std::vector<MoveType> GetPossibleMoves(const GameState& state);

/// After a first card, neither the deck nor the row has a second that may be taken: the deck and the
/// discards are spent and the row holds only locomotives. The possible moves still list the row then (every
/// device replays the passes of stored games by their rule, so it stays), and without a pass the turn, and
/// with it the game, could never go on.
bool IsSecondDrawBarred(const GameState& state);

/// Whether the current player may pass: no move is left, or the turn is stuck.
bool IsPassAllowed(const GameState& state);

/// The user ids that the game waits for, joined by the separator; after the end, everybody's.
std::string GetNextPlayerIds(const GameState& state);

/// The seat of the first user in such a list.
PlayerIdType GetNextPlayerIdType(const GameState& state, std::string_view userIds);

std::string DEBUG_DumpGameState(const GameState* state);

} // namespace GameStateUtilities
} // namespace Corvanta
