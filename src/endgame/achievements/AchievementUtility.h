#pragma once

#include "multiplayer/records/AIPlayerType.h"
#include "rules/Route.h"
#include "rules/Vocabulary.h"
#include "rules/content/map/RouteData.h"
#include "rules/graph/QVTGraph.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Corvanta {

class GameState;

/// The questions about a finished game that the achievement rules share.
class AchievementUtility {
public:
    /// First place, ties shared, and the tiebreaker where the game plays with it.
    static bool IsWinner(const GameState& state, PlayerIdType seat);
    /// A win over at least `numberToBeat` computers of that difficulty; computers posing as people never
    /// count.
    static bool IsStateForWinAgainstAIBots(const GameState& state, bool isWinner, AIPlayerType aiPlayerType,
                                           int numberToBeat);
    static bool IsStateForMinScore(const GameState& state, PlayerIdType seat, int minScore);
    static int GetCountOfClaimedRoutesOfType(const GameState& state, PlayerIdType seat,
                                             SpecialTrackType trackType);
    static int GetNumberOfCompletedTicketsForPlayer(const GameState& state, PlayerIdType seat);
    /// In the order claimed.
    static std::vector<Route> GetTunnelsClaimedWithoutLocomotives(const GameState& state, PlayerIdType seat);

    /// Whether `graph` joins the two cities with the seat's tracks; a city of the graph reaches itself.
    static bool AreConnected(PlayerIdType seat, const QVTGraph& graph, std::string_view city1,
                             std::string_view city2);
    /// Every city reaches the first; fewer than two always do.
    static bool AreAllCitiesConnected(PlayerIdType seat, const std::vector<std::string>& cities,
                                      const QVTGraph& graph);
    /// Whether a city of `cityList` that is in `cityDict` (lower case) reaches `rootCity`.
    static bool HaveAnyCityConnection(const std::vector<CityCountry>& cityList, const QVTGraph& graph,
                                      std::string_view rootCity,
                                      const std::unordered_set<std::string>& cityDict, PlayerIdType seat);
    /// The route between each pair of neighbours in `cities`: one fewer than the cities.
    static std::vector<std::string> RouteIDsForCityList(const GameState& state,
                                                        const std::vector<std::string>& cities);
};

} // namespace Corvanta
