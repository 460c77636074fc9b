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

// Ids longer than a string holds in place: each copy of one as a text would take a block.
bool IsLong(std::string_view id) {
    return id.size() > std::string().capacity();
}

TEST(Allocations, ARandomGameAndItsReplayAskForNoneAfterTheirCreation) {
    const CountedGame game;
    const Blocks replayed = game.Replay();

    // Every move: choosing it, playing it and replaying it. The last one scores the game.
    const std::pair<std::string_view, const Blocks*> counted[] = {
        {"choosing", &game.Chosen}, {"playing", &game.Played}, {"replaying", &replayed}};
    for (const auto& [what, blocks] : counted) {
        for (const auto& [command, count] : blocks->ByCommand)
            EXPECT_EQ(count, 0) << what << " " << command;
        EXPECT_EQ(blocks->FinalScoring, 0) << what;
    }

    // So that the zeros say something: the game claimed tracks of long ids, completed tickets, whose ids are
    // all long on this board, and chose among them, at the start and later.
    const auto claims = game.All<ClaimRouteCommand>();
    ASSERT_GT(Count(claims), 50);
    EXPECT_TRUE(
        std::ranges::any_of(claims, [](const auto* claim) { return IsLong(claim->m_Route->RouteId); }));
    EXPECT_FALSE(game.All<ChooseDestinationTicketsCommand>().empty());
    const auto starts = game.All<ChooseInitialDestinationTicketsCommand>();
    ASSERT_EQ(Count(starts), kSeats);
    EXPECT_TRUE(IsLong(starts.front()->m_DestinationCards->front()));
    for (const Blocks* blocks : {&game.Played, &replayed})
        EXPECT_THAT(blocks->ByCommand, testing::Contains(testing::Key("ChooseDestinationTicketsCommand")));
}

} // namespace
} // namespace Corvanta
