#include "core/Log.h"
#include "rules/commands/CommandJson.h"
#include "rules/commands/CommandSeat.h"
#include "rules/state/GameState.h"
#include "server/multiplayer/GameEvents.h"
#include "server/multiplayer/Referee.h"
#include "support/rules/RandomMoves.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

#include <iostream>

namespace Corvanta {
namespace {

constexpr const char* kMaps[] = {"Kettrim",  "Kettrim_Ostrivel", "Kettrim_Tormuns", "Kettrim_Ulbrand",
                                 "Brennor",  "Brennor_Pelgarin", "Brennor_Ulbrand", "Brennor_Tormuns",
                                 "Yarrowin", "Dunmarrow",        "Eskervale",       "Rookhallow",
                                 "Grisvald"};

/// The most that one game, or one seat of it, spent, and where.
struct Most {
    size_t Moves = 0, Text = 0, Move = 0;
    std::string MovesIn, TextIn, MoveIn;

    void Take(size_t moves, size_t text, const std::string& where) {
        if (moves > Moves)
            Moves = moves, MovesIn = where;
        if (text > Text)
            Text = text, TextIn = where;
    }
    void TakeMove(size_t size, const std::string& where) {
        if (size > Move)
            Move = size, MoveIn = where;
    }
};

// The rules bound a game by its finite deck, tickets, tracks and stations, but for one kind of turn that
// changes nothing else: a tunnel given up, whose three cards go to the discards. (A round in which every seat
// passes ends the game, for nobody could ever move again.) Drawn out as long as the other moves make it
// (every card drawn while one can be, tickets drawn while there are any and the fewest kept, stations built,
// the shortest tracks claimed, every tunnel paid), the longest games of every map, at two seats and at its
// most, stay well below each part of a game's bound: what a seat spends on them is its own, and a seat that
// tries the same tunnel again and again spends only its own part.
TEST(LongestGames, StayWellBelowEveryPartOfAGamesBound) {
    using Server::Referee;
    const Log::Muted muted;
    constexpr int kSeeds = 30;
    constexpr int kMostMoves = 20'000;
    Most seat, game;
    // How many games ended in a round of passes, and not by the last round.
    int passing = 0;
    for (const char* map : kMaps)
        for (const int seats : {2, TestGame(map, 2).State.MapRow().MaxPlayerCount})
            for (int seed = 1; seed <= kSeeds; ++seed) {
                TestGame played(map, seats, seed);
                const std::string where = fmt::format("{0} at {1}, seed {2}", map, seats, seed);
                std::array<size_t, 6> moves{}, text{};
                size_t gameText =
                    CommandJson::Write(*played.State.GameCommandsHistory().front().GameCommand).size();
                size_t count = 1;
                for (; !played.State.IsGameOver; ++count) {
                    ASSERT_LT(count, kMostMoves) << where << " never ends";
                    const auto move = ChooseDrawnOutMove(played.State, played.Chance, played.Now);
                    const std::optional<PlayerIdType> of = SeatOfCommand(*move, played.State);
                    const size_t size = CommandJson::Write(*move).size();
                    // The chooser passes only where it finds no claim that the hand pays for, and so do the
                    // rules.
                    ASSERT_TRUE(played.Play(move)) << where << ": " << played.State.ErrorDescription;
                    const size_t part =
                        of && *of >= PlayerIdType::Player1 && *of <= PlayerIdType::Player5 ? size_t(*of) : 0;
                    ++moves[part];
                    text[part] += size;
                    gameText += size;
                    seat.TakeMove(size, where + ", " + std::string(move->Name()));
                }
                passing += played.State.HasEverySeatPassedInARow() ? 1 : 0;
                for (size_t part = 1; part < moves.size(); ++part)
                    seat.Take(moves[part], text[part], where);
                game.Take(count, gameText, where);
            }
    std::cout << fmt::format("every game played to its end, {0} of them by a round of passes\n", passing);
    std::cout << fmt::format("the busiest seat: {0} moves ({1}), {2} characters ({3}); the longest move {4} "
                             "characters ({5})\n",
                             seat.Moves, seat.MovesIn, seat.Text, seat.TextIn, seat.Move, seat.MoveIn);
    std::cout << fmt::format("the longest game: {0} moves ({1}), {2} characters ({3})\n", game.Moves,
                             game.MovesIn, game.Text, game.TextIn);
    // A half again above the busiest seat, and twice the longest game.
    EXPECT_LT(seat.Moves * 3 / 2, Referee::kPartMoves);
    EXPECT_LT(seat.Text * 2, Referee::kPartText);
    EXPECT_LT(game.Moves * 2, Referee::kMaxMoves);
    EXPECT_LT(game.Text * 2, Referee::kMaxGameText);
    // A part's text is reached by no number of moves that it may hold.
    EXPECT_LT(seat.Move * Referee::kPartMoves, Referee::kPartText);
}

} // namespace
} // namespace Corvanta
