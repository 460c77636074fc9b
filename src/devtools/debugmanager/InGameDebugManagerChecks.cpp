// The commands that check the rules' searches and the rankings against the running game, in the log.
#include "ai/decision/AIContext.h"
#include "ai/planning/Advanced3Utils.h"
#include "core/Log.h"
#include "core/data/Strings.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/debugmanager/InGameDebugManager.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "rules/content/DataProvider.h"
#include "rules/graph/QVTGraph.h"
#include "rules/graph/QVTGraphUtils.h"
#include "rules/state/GameState.h"
#include "rules/state/RandomNumberGenerator.h"

#include <fmt/format.h>

#include <chrono>

namespace Corvanta {

namespace {

using Debug::Arg;
using Category = LeaderboardManager::LeaderboardCategory;

// Runs the rules' path searches and the lobby rankings on demand and writes what they return, or
// how long they took, to the log. The shortest path and the rankings start from the running game's
// state and its random seed. The mandala timing is separate from the game: it loads its own map
// data and builds its graph from the fixed list of city pairs below, so it gives the same search
// whatever board is being played. Nothing here writes to the game's state.
constexpr std::string_view kHardMandalaMap = "Dunmarrow";

// A dense corner of that board, where a mandala search has the most ways to try.
constexpr std::pair<std::string_view, std::string_view> kHardMandalaRoutes[] = {
    {"Kessarin", "Mordune"},  {"Kessarin", "Rellis"}, {"Kessarin", "Bramvel"}, {"Kessarin", "Rushane"},
    {"Kessarin", "Ashkelm"},  {"Rellis", "Birrow"},   {"Birrow", "Kantrel"},   {"Kantrel", "Lusmere"},
    {"Kantrel", "Averne"},    {"Averne", "Lusmere"},  {"Averne", "Dorrance"},  {"Dorrance", "Lusmere"},
    {"Dorrance", "Bellisar"}, {"Dorrance", "Ambrel"}, {"Ambrel", "Bellisar"},  {"Lusmere", "Bellisar"},
    {"Ashkelm", "Rushane"},   {"Ashkelm", "Jorvane"}, {"Jorvane", "Jessamy"},  {"Jessamy", "Rushane"},
    {"Jessamy", "Dorrance"},  {"Jessamy", "Averne"},  {"Rushane", "Bramvel"},  {"Bramvel", "Birrow"}};

} // namespace

// Walks the whole table and stops at the first match, comparing names exactly, so case counts. The
// result points into the table's own row and is not a copy, so the caller must keep the route data
// alive while it uses it.
const RouteRawData* InGameDebugManager::FindRoute(const RouteData& routes, std::string_view city1,
                                                  std::string_view city2) {
    for (const auto& row : routes.GetAllRouteRawData())
        if ((row->CityId1 == city1 && row->CityId2 == city2) ||
            (row->CityId1 == city2 && row->CityId2 == city1))
            return row.get();
    return nullptr;
}

std::string InGameDebugManager::FormatMandalaCheckTime(std::chrono::milliseconds elapsed) {
    // The seconds keep their last two digits and the milliseconds are padded to three: 3042 ms
    // gives 3 and 42, shown as "03:042", and 123456 ms gives "23:456".
    return fmt::format("{0:02}:{1:03}", elapsed.count() / 1000 % 100, elapsed.count() % 1000);
}

void InGameDebugManager::AddCheckCommands(Debug::ConsoleCommands& commands) {
    commands
        .Add(
            "TestShortestPath", "Test shortest path algorithm for a given player",
            [this](std::string city1, std::string city2, PlayerIdType seat) {
                AIContext context(m_GameState->AIRNGSeed);
                context.GameState = m_GameState;
                context.PlayerId = seat;
                // RebuildGraph takes no arguments, so the state and the seat have to be in the
                // context before it runs.
                context.RebuildGraph();
                const auto path = Advanced3Utils::GetShortestPath(context, city1, city2);
                Log::Info("path from " + city1 + " to " + city2 + ": " + Strings::Join(path, ", "));
            },
            Arg<std::string>("city1"), Arg<std::string>("city2"), Arg<PlayerIdType>("playerId"))
        .Add("TestHardMandalaCalculation", "Simulates a hard mandala check",
             [] { TestHardMandalaCalculation(); })
        .Add(
            "LogCurrentUsersRankings", "Log Current Users rankings",
            [this](Category category) { LogCurrentUsersRankings(category); },
            Arg<Category>("leaderboardID", Category::Multiplayer));
}

void InGameDebugManager::TestHardMandalaCalculation() {
    DataProvider data;
    data.Initialize();
    data.InitializeMapSpecificData(kHardMandalaMap);
    QVTGraph graph(QVTGraph::kNoHash);
    for (const auto& [city1, city2] : kHardMandalaRoutes) {
        const auto* row = FindRoute(*data.m_RouteData, city1, city2);
        if (!row) {
            // A missing pair is logged and left out, and the timing still goes ahead, so a time
            // that follows such an error belongs to a smaller graph.
            Log::Error(fmt::format("No Route for :{0}: - :{1}:", city1, city2));
            continue;
        }
        // The edges differ just in their id and cities; colour, track and the number before the
        // second id are the same for all of them.
        graph.AddEdge(BoardRoute(row->RouteId, row->CityId1, row->CityId2, 1, row->RouteId,
                                 TrainColourType::Black, RouteTrackType::Track1));
    }
    // The clock starts after the data is loaded and the graph is built, so the time covers the
    // search alone. A steady clock is used because changes to the system time do not move it.
    const auto start = std::chrono::steady_clock::now();
    QVTGraphUtils::GetMandalaPath(graph, "jorvane", "rellis");
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Log::Info("Hardest mandala check took " + FormatMandalaCheckTime(elapsed) + " seconds");
}

Task<> InGameDebugManager::LogCurrentUsersRankings(Category category) {
    const int seed = m_GameState->AIRNGSeed;
    Log::Info(fmt::format("LEADER_BOARD Lobby Users rankings seed {0}", seed));
    if (!m_GameState->LobbyData)
        co_return;
    // A copy, because the method is suspended while the rankings are fetched and the game's lobby
    // data may change or go away by then. The rows are matched to names from this same copy.
    const LobbyData lobby = *m_GameState->LobbyData;
    const auto rows = co_await m_Container->Resolve<LeaderboardManager>().GetRankingsForLobbyPlayers(
        category, lobby, RandomNumberGenerator(seed), true);
    for (const auto& row : rows) {
        // A seat without lobby data is still logged, with an empty name.
        const auto* user = lobby.GetPlayerData(row.PlayerIdType);
        Log::Info(fmt::format("\t Player {0} UserID:{1}: DisplayName:{2}: Rank:{3}: Score:{4}",
                              ToString(row.PlayerIdType), row.UserID, user ? user->DisplayName : "", row.Rank,
                              row.Score));
    }
}

} // namespace Corvanta
