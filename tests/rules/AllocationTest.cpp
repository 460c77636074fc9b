#include "support/rules/CountingNew.h"
#include "support/rules/RandomMoves.h"
#include "support/rules/TestGame.h"

#include <gmock/gmock.h>

#include <map>

namespace Corvanta {
namespace {

using CountingNew::BlocksOnThisThread;

/// The blocks asked for, by the kind of command, and by the last move, which scores the game.
struct Blocks {
    std::map<std::string_view, int64_t> ByCommand;
    int64_t FinalScoring = 0;

    void Add(const GameState& state, const GameCommand& command, int64_t count) {
        (state.IsGameOver ? FinalScoring : ByCommand[command.Name()]) += count;
    }
    int64_t Of(std::string_view command) const {
        const auto found = ByCommand.find(command);
        return found == ByCommand.end() ? 0 : found->second;
    }
};

constexpr int kSeats = 5;
constexpr int kSeed = 3;

/// A random five-seat game after its creation: what choosing its moves and playing them ask for. The same
/// game is played once before, so that what is kept from game to game has grown.
struct CountedGame {
    CountedGame() {
        for (int round = 0; round < 2; ++round) {
            // The commands of the first round go back to their pool before the second.
            Events.clear();
            TestGame game("Kettrim", kSeats, kSeed);
            Chosen = Played = {};
            while (!game.State.IsGameOver) {
                int64_t before = BlocksOnThisThread();
                const auto move = ChooseRandomMove(game.State, game.Chance, game.Now);
                Chosen.Add(game.State, *move, BlocksOnThisThread() - before);
                before = BlocksOnThisThread();
                EXPECT_TRUE(game.Play(move)) << game.State.ErrorDescription;
                Played.Add(game.State, *move, BlocksOnThisThread() - before);
            }
            Events = game.State.GameCommandsHistory();
        }
    }

    /// The same events executed again on a state of their own, after the first, twice over.
    Blocks Replay() const {
        Blocks replayed;
        for (int round = 0; round < 2; ++round) {
            TestGame peer;
            peer.State.UpdateGameState(Events.front());
            replayed = {};
            for (size_t i = 1; i < Events.size(); ++i) {
                const int64_t before = BlocksOnThisThread();
                peer.State.UpdateGameState(Events[i]);
                replayed.Add(peer.State, *Events[i].GameCommand, BlocksOnThisThread() - before);
            }
        }
        return replayed;
    }

    template <typename Command>
    std::vector<const Command*> All() const {
        std::vector<const Command*> commands;
        for (const GameEventData& event : Events)
            if (const auto* command = dynamic_cast<const Command*>(event.GameCommand.get()))
                commands.push_back(command);
        return commands;
    }

    Blocks Chosen, Played;
    std::vector<GameEventData> Events;
};

// Ids of routes and tickets are texts. One longer than a string holds in place takes a block for each copy.
bool IsLong(const std::string& id) {
    return id.size() > std::string().capacity();
}

TEST(Allocations, ARandomGameAndItsReplayAskForNoneButForTheirClaimsAndTickets) {
    const CountedGame game;
    const Blocks replayed = game.Replay();

    // The draws, the turns, and all else but what is checked below.
    const std::string_view listed[] = {"ClaimRouteCommand", "ChooseDestinationTicketsCommand",
                                       "ChooseInitialDestinationTicketsCommand"};
    for (const Blocks* blocks : {&game.Chosen, &game.Played, &replayed})
        for (const auto& [command, count] : blocks->ByCommand)
            if (!Contains(listed, command))
                EXPECT_EQ(count, 0) << command;

    // A claim's command holds its cards and route. Its history entry fills one that a state let go, so only
    // a long route id is copied: into the player's routes, into the latest claim, and into an entry that
    // held a shorter one.
    const auto claims = game.All<ClaimRouteCommand>();
    const auto longClaims =
        std::ranges::count_if(claims, [](const auto* claim) { return IsLong(claim->m_Route->RouteId); });
    ASSERT_GT(Count(claims), 50);
    ASSERT_GT(longClaims, 0);
    EXPECT_LE(game.Chosen.Of("ClaimRouteCommand"), 2 * Count(claims));
    for (const Blocks* blocks : {&game.Played, &replayed})
        EXPECT_LE(blocks->Of("ClaimRouteCommand"), 3 * longClaims);

    // A choice of tickets copies their ids: into the hand, under the deck, into its history entry's lists.
    int64_t offered = 0;
    for (const auto* choice : game.All<ChooseDestinationTicketsCommand>())
        offered += 2 + 3 * Count(*choice->m_DestinationCards);
    for (const auto* choice : game.All<ChooseInitialDestinationTicketsCommand>())
        offered += 2 + 3 * Count(*choice->m_DestinationCards);
    for (const Blocks* blocks : {&game.Played, &replayed})
        EXPECT_LE(blocks->Of("ChooseDestinationTicketsCommand") +
                      blocks->Of("ChooseInitialDestinationTicketsCommand"),
                  offered);

    // The scores are records with a line for each ticket and bonus; the search for the longest route adds
    // nothing to them.
    EXPECT_EQ(game.Chosen.FinalScoring, 0);
    for (const Blocks* blocks : {&game.Played, &replayed})
        EXPECT_LE(blocks->FinalScoring, 16 * kSeats);
}

} // namespace
} // namespace Corvanta
