#pragma once

#include "rules/Vocabulary.h"

namespace Corvanta {

class GameState;

/// The rules that hold on every map, each a test of the finished game for one seat.
class GeneralAchievements {
public:
    /// Reports each rule that holds, in a fixed order.
    static void CheckForGeneralAchievements(const GameState& state, PlayerIdType seat, bool isWinner);

    static bool IsStateForForAllColoursAchievement(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForAllTicketsCompleteAchievement(const GameState& state, PlayerIdType seat,
                                                        bool isWinner);
    static bool IsStateForEasyWin(const GameState& state, bool isWinner);
    static bool IsStateForNormalWin(const GameState& state, bool isWinner);
    static bool IsStateForHardWin(const GameState& state, bool isWinner);
    static bool IsStateForWinNoDraw(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForLastTurnTicket(const GameState& state, PlayerIdType seat);
    static bool IsStateForLastTurnDrawCompleteTicket(const GameState& state, PlayerIdType seat);
    static bool IsStateForHighTicketsOnlyWin(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForNo6Routes(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForLastToFirst(const GameState& state, PlayerIdType seat, bool isWinner);
    static bool IsStateForNoLocomotivesWin(const GameState& state, PlayerIdType seat, bool isWinner);
};

} // namespace Corvanta
