// Whether each map is fair and alive: many computer games at two seats and at a full table.
//     balance_bench [--threads N] [GAMES [MAP...]]
// For each map it plays GAMES games of each of four tables and prints one row of docs/content.md:
//   - two Mediums, and a full table of Mediums: the share of wins by place in the turn order;
//   - Medium against Easy, and Expert against Medium, each in both seat orders: the stronger one's share;
// and, over all of those games, the scores, the turns, and the tickets, routes and cities that nobody ever
// completed, claimed or reached. A tie shares the win.

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "support/game/ComputerGame.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace Corvanta {
namespace {

/// What one game left behind.
struct GameRecord {
    bool IsFinished = false;
    std::vector<double> WinShareByTurn; ///< By place in the turn order.
    std::vector<double> WinShareBySeat; ///< By seat, which is the order of the personalities.
    std::vector<int> Scores;
    int Turns = 0; ///< The most turns that any seat had.
    std::set<std::string> CompletedTickets, ClaimedRoutes, ReachedCities;
};

GameRecord PlayOne(const DataProvider& provider, const std::string& mapId,
                   const std::vector<std::string>& seats, int seed) {
    ComputerGame game(mapId, seats, seed, provider);
    GameRecord record;
    if (!(record.IsFinished = game.Finish()))
        return record;

    const GameState& state = game.State;
    std::vector<int> points;
    for (int seat = 1; seat <= Count(seats); ++seat)
        points.push_back(game.Points(PlayerIdType(seat)));
    const int best = *std::ranges::max_element(points);
    const auto winners = double(std::ranges::count(points, best));
    record.WinShareBySeat = Transform(points, [&](int score) { return score == best ? 1 / winners : 0.0; });
    record.WinShareByTurn = Transform(
        state.PlayerTurnOrder, [&](PlayerIdType seat) { return record.WinShareBySeat[int(seat) - 1]; });
    record.Scores = points;
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        const PlayerGameState& player = state.Player(seat);
        record.Turns = std::max(record.Turns, player.PlayerTurnCount);
        record.CompletedTickets.insert(player.CompletedDestinationCardIds.begin(),
                                       player.CompletedDestinationCardIds.end());
        for (const Route& route : player.ClaimedRoutes) {
            const RouteRawData& row = state.RouteRow(route.RouteId);
            record.ClaimedRoutes.insert(route.RouteId);
            record.ReachedCities.insert(row.CityId1);
            record.ReachedCities.insert(row.CityId2);
        }
    }
    return record;
}

/// How many games run at once: every core but one, unless told.
unsigned g_Threads = std::max(2u, std::thread::hardware_concurrency()) - 1;

/// Plays `games` games of one table on `g_Threads` threads.
std::vector<GameRecord> PlayMany(const std::string& mapId, const std::vector<std::string>& seats, int games,
                                 int firstSeed) {
    std::vector<GameRecord> records(games);
    std::atomic<int> next = 0;
    const auto work = [&] {
        const DataProvider provider = PackagedProvider();
        for (int game = next++; game < games; game = next++)
            records[game] = PlayOne(provider, mapId, seats, firstSeed + game);
    };
    std::vector<std::jthread> workers;
    for (unsigned thread = 0; thread < g_Threads; ++thread)
        workers.emplace_back(work);
    workers.clear();
    return records;
}

/// The percentage of wins of each place, over the finished games.
std::vector<double> Shares(const std::vector<GameRecord>& records, bool byTurn) {
    std::vector<double> shares;
    double finished = 0;
    for (const GameRecord& record : records) {
        if (!record.IsFinished)
            continue;
        const auto& wins = byTurn ? record.WinShareByTurn : record.WinShareBySeat;
        shares.resize(wins.size());
        for (size_t place = 0; place < wins.size(); ++place)
            shares[place] += wins[place];
        ++finished;
    }
    for (double& share : shares)
        share *= 100 / std::max(finished, 1.0);
    return shares;
}

/// The stronger seat's share when it plays first in half of the games and second in the others.
double StrongerShare(const std::string& mapId, const std::string& strong, const std::string& weak, int games,
                     std::vector<GameRecord>& all) {
    auto first = PlayMany(mapId, {strong, weak}, games / 2, 1);
    auto second = PlayMany(mapId, {weak, strong}, games - games / 2, 1);
    const double share =
        (Shares(first, false).at(0) * Count(first) + Shares(second, false).at(1) * Count(second)) / games;
    std::ranges::move(first, std::back_inserter(all));
    std::ranges::move(second, std::back_inserter(all));
    return share;
}

std::string JoinShares(const std::vector<double>& shares) {
    return Strings::Join(Transform(shares, [](double share) { return fmt::format("{0:.0f}", share); }), "/");
}

std::string ListOrNone(const std::vector<std::string>& names) {
    return names.empty() ? "none" : Strings::Join(names, ", ");
}

/// Names the rows whose key is not among `used`.
template <class Row>
std::string NeverUsed(const Rows<Row>& rows, const std::set<std::string>& used, auto key, auto name) {
    std::vector<std::string> unused;
    for (const auto& row : rows)
        if (!used.contains(std::invoke(key, *row)))
            unused.push_back(std::invoke(name, *row));
    return ListOrNone(unused);
}

void Run(int games, const std::vector<std::string>& onlyMaps) {
    Log::SetEnabled(false);
    fmt::print("| Map | 2 seats: wins by turn | full table: wins by turn | Medium>Easy | Expert>Medium | "
               "mean score | turns | endless | tickets never completed | routes never claimed | "
               "cities never reached |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    DataProvider provider = PackagedProvider();
    for (const auto& map : provider.m_Maps.GetAllMapIds()) {
        if (!onlyMaps.empty() && !Contains(onlyMaps, map))
            continue;
        provider.InitializeMapSpecificData(map);
        const int fullTable = provider.m_Maps.GetMapData(map)->MaxPlayerCount;
        std::vector<GameRecord> all = PlayMany(map, {"Medium", "Medium"}, games, 1);
        const auto twoSeats = Shares(all, true);
        auto full = PlayMany(map, std::vector<std::string>(fullTable, "Medium"), games, 1);
        const auto fullShares = Shares(full, true);
        std::ranges::move(full, std::back_inserter(all));
        const double medium = StrongerShare(map, "Medium", "Easy", games, all);
        const double expert = StrongerShare(map, "Expert", "Medium", games, all);

        std::set<std::string> tickets, routes, cities;
        double scores = 0, turns = 0, counted = 0;
        int endless = 0;
        for (const GameRecord& record : all) {
            endless += !record.IsFinished;
            tickets.insert(record.CompletedTickets.begin(), record.CompletedTickets.end());
            routes.insert(record.ClaimedRoutes.begin(), record.ClaimedRoutes.end());
            cities.insert(record.ReachedCities.begin(), record.ReachedCities.end());
            for (const int score : record.Scores)
                scores += score, ++counted;
            turns += record.Turns;
        }
        const RouteData& routeData = *provider.m_RouteData;
        fmt::print(
            "| {0} | {1} | {2} | {3:.0f}% | {4:.0f}% | {5:.0f} | {6:.0f} | {7} | {8} | {9} | {10} |\n", map,
            JoinShares(twoSeats), JoinShares(fullShares), medium, expert, scores / std::max(counted, 1.0),
            turns / std::max(double(Count(all) - endless), 1.0), endless,
            NeverUsed(provider.m_DestinationCardData->GetAllDestinationCardRawData(), tickets,
                      &DestinationCardRawData::UniqueId,
                      [](const DestinationCardRawData& row) { return row.CityId1 + "-" + row.CityId2; }),
            NeverUsed(routeData.GetAllRouteRawData(), routes, &RouteRawData::RouteId, &RouteRawData::RouteId),
            ListOrNone(Filter(routeData.GetAllCityIds(),
                              [&](const std::string& city) { return !cities.contains(city); })));
        std::fflush(stdout);
    }
}

} // namespace
} // namespace Corvanta

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--threads") {
        Corvanta::g_Threads = unsigned(std::max(std::atoi(args[1].c_str()), 1));
        args.erase(args.begin(), args.begin() + 2);
    }
    const int games = args.empty() ? 500 : std::max(std::atoi(args[0].c_str()), 2);
    Corvanta::Run(games,
                  std::vector<std::string>(args.begin() + std::min<size_t>(args.size(), 1), args.end()));
}
