#include "rules/commands/CommandJson.h"
#include "support/rules/CountingNew.h"
#include "support/rules/TestGame.h"

#include <benchmark/benchmark.h>

namespace Corvanta {
namespace {

constexpr int kSide = 6;
constexpr int kSeats = 5;

/// 36 cities in a grid with one diagonal to each square: 85 routes, 15 of them double, make 100 tracks.
/// The map's id switches the longest-route bonus on.
DataProvider GeneratedBoard() {
    RandomNumberGenerator chance(1);
    const auto city = [](int index) { return fmt::format("Junction {0}", 10 + index); };
    const auto colour = [&] {
        return TrainColourType(chance.Range(int(TrainColourType::Pink), int(TrainColourType::Grey) + 1));
    };

    std::vector<RouteRawData> routes;
    for (int from = 0; from < kSide * kSide; ++from)
        for (const auto& [right, down] : {std::pair(1, 0), {0, 1}, {1, 1}})
            if (from % kSide + right < kSide && from / kSide + down < kSide)
                routes.push_back(TestTables::MakeRoute(city(from), city(from + right + down * kSide),
                                                       chance.Range(1, 7), colour()));
    for (int i = 0; i < 15; ++i)
        routes[i * 5].TrackColour2 = colour();

    std::vector<DestinationCardRawData> tickets;
    for (int from = 0; from < 30; ++from)
        tickets.push_back(TestTables::MakeTicket(city(from), city(chance.Range(from + 1, kSide * kSide)),
                                                 {chance.Range(4, 22)}));
    return TestTables().AddMap(TestTables::MakeMap("Kettrim"), routes, tickets).MakeProvider();
}

/// A whole game of five, from the seed that the benchmark is run with.
struct FinishedGame : TestGame {
    explicit FinishedGame(const benchmark::State& run)
        : TestGame("Kettrim", kSeats, static_cast<int>(run.range(0)), GeneratedBoard()) {
        PlayToEnd();
    }
};

void RandomMoves(benchmark::State& run) {
    const DataProvider provider = GeneratedBoard();
    int seed = 0;
    int64_t moves = 0;
    int64_t allocations = 0;
    for (auto _ : run) {
        TestGame game("Kettrim", kSeats, ++seed % 20, provider);
        const int64_t before = CountingNew::BlocksOnThisThread();
        const int played = Count(game.State.GameCommandsHistory());
        game.PlayToEnd();
        allocations += CountingNew::BlocksOnThisThread() - before;
        moves += Count(game.State.GameCommandsHistory()) - played;
    }
    run.SetItemsProcessed(moves);
    run.counters["allocs/move"] = double(allocations) / double(moves);
}
BENCHMARK(RandomMoves)->Unit(benchmark::kMillisecond);

/// The blocks that the game's creation and the events after it ask for, each event executed on a state of
/// its own as a peer does, after a first replay has grown what is kept from game to game.
std::pair<int64_t, int64_t> CountReplay(const DataProvider& provider,
                                        const std::vector<GameEventData>& events) {
    std::pair<int64_t, int64_t> blocks;
    for (int round = 0; round < 2; ++round) {
        TestGame peer(provider);
        int64_t before = CountingNew::BlocksOnThisThread();
        peer.State.UpdateGameState(events.front());
        blocks.first = CountingNew::BlocksOnThisThread() - before;
        before = CountingNew::BlocksOnThisThread();
        for (size_t i = 1; i < events.size(); ++i)
            peer.State.UpdateGameState(events[i]);
        blocks.second = CountingNew::BlocksOnThisThread() - before;
    }
    return blocks;
}

/// The budget is 5 ms, final scoring and its longest-route search included. `allocs/rebuild` counts all
/// that a rebuild asks for, the copy of the list of events included; `allocs/creation` and `allocs/event`
/// split a replay's between the creation and the events after it.
void ReplayWholeGame(benchmark::State& run) {
    FinishedGame game(run);
    const int64_t before = CountingNew::BlocksOnThisThread();
    for (auto _ : run)
        game.State.RebuildGameState(game.State.GameCommandsHistory());
    const int64_t rebuilds = CountingNew::BlocksOnThisThread() - before;
    const auto& events = game.State.GameCommandsHistory();
    const auto [creation, afterCreation] = CountReplay(game.Provider, events);
    run.counters["events"] = Count(events);
    run.counters["allocs/rebuild"] = double(rebuilds) / double(std::max<int64_t>(run.iterations(), 1));
    run.counters["allocs/creation"] = double(creation);
    run.counters["allocs/event"] = double(afterCreation) / double(Count(events) - 1);
}
BENCHMARK(ReplayWholeGame)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void ReadWholeGameFromJson(benchmark::State& run) {
    const auto texts =
        Transform(FinishedGame(run).State.GameCommandsHistory(),
                  [](const GameEventData& event) { return CommandJson::Write(*event.GameCommand); });
    for (auto _ : run)
        benchmark::DoNotOptimize(
            Transform(texts, [](const std::string& text) { return CommandJson::Read(text); }));
}
BENCHMARK(ReadWholeGameFromJson)->Arg(1)->Unit(benchmark::kMillisecond);

void DeepCopyAtTheEnd(benchmark::State& run) {
    const FinishedGame game(run);
    for (auto _ : run)
        benchmark::DoNotOptimize(game.State.DeepCopy());
}
BENCHMARK(DeepCopyAtTheEnd)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    Corvanta::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
