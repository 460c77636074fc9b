#pragma once

#include "rules/scoring/PlayerPointsTally.h"

namespace Corvanta {

class GameState;
struct PlayerGameState;

namespace ScoreCalculator {

/// Fills `FinalScores` in the order of the lobby's users, and marks the tickets that stations complete.
void CalculateFinalScores(GameState& state);

/// Empties them, keeping their lists of lines and their room for the next scoring on this thread: a replay
/// scores the same game again, and a new game as many seats.
void KeepTallies(OrderedMap<PlayerIdType, PlayerPointsTally>& tallies);

std::vector<std::string> GetUncompletedTickets(const PlayerGameState& player);

/// The first assignment that rescues the most points; empty if none rescues any.
StationScoreData CalculateDestinationScoresWithStations(const GameState& state,
                                                        const std::vector<std::string>& uncompletedTickets,
                                                        PlayerIdType seat);

} // namespace ScoreCalculator
} // namespace Corvanta
