/*
 * Answers the questions that achievement rules ask of a game: who won, what was scored or claimed,
 * and which cities are linked. The methods work from their arguments alone and leave the state
 * unchanged. City names are turned into graph node names before a lookup, so that both sides use
 * the same form.
 */
#include "endgame/achievements/AchievementUtility.h"

#include "core/data/Lists.h"
#include "endgame/EndGameView.h"
#include "rules/graph/QVTGraphUtils.h"
#include "rules/state/GameState.h"

namespace Corvanta {

bool AchievementUtility::IsWinner(const GameState& state, PlayerIdType seat) {
    EndGameView::Scores scores;
    for (const auto& [player, tally] : state.FinalScores)
        scores[player] = tally.GetPointTotal();
    // Uses the game's tiebreaker setting, as the victory screen does. Everyone in place 1 counts,
    // so players still level at the top have all won.
    return EndGameView::GetPlayerPlace(seat, scores, state.FinalScores,
                                       state.IsRuleEnabled(ExtraGameRuleType::Tiebreaker)) == 1;
}

bool AchievementUtility::IsStateForWinAgainstAIBots(const GameState& state, bool isWinner,
                                                    AIPlayerType aiPlayerType, int numberToBeat) {
    if (!isWinner || !state.LobbyData)
        return false;
    int computers = 0;
    // Only computer players of exactly this type add 1. Two of the wanted type and one of another
    // give 2, enough for a numberToBeat of 2 but not of 3.
    for (const auto& [id, user] : state.LobbyData->UserData)
        computers += user.PlayerType == PlayerType::AI && user.AIPlayerType == aiPlayerType;
    return computers >= numberToBeat;
}

bool AchievementUtility::IsStateForMinScore(const GameState& state, PlayerIdType seat, int minScore) {
    const PlayerPointsTally* tally = state.FinalScores.Find(seat);
    return tally && tally->GetPointTotal() >= minScore;
}

int AchievementUtility::GetCountOfClaimedRoutesOfType(const GameState& state, PlayerIdType seat,
                                                      SpecialTrackType trackType) {
    return int(std::ranges::count_if(state.Player(seat).ClaimedRoutes, [&](const Route& route) {
        return state.RouteRow(route.RouteId).TrackType == trackType;
    }));
}

int AchievementUtility::GetNumberOfCompletedTicketsForPlayer(const GameState& state, PlayerIdType seat) {
    return Count(state.Player(seat).CompletedDestinationCardIds);
}

std::vector<Route> AchievementUtility::GetTunnelsClaimedWithoutLocomotives(const GameState& state,
                                                                           PlayerIdType seat) {
    std::vector<Route> tunnels;
    // The cast gives null for history entries that are not tunnel claims. Failed attempts and
    // claims that used a Rainbow card are left out as well.
    for (const auto& entry : state.GetGameHistoryForPlayer(seat))
        if (const auto* claim = dynamic_cast<const ClaimTunnelGameHistory*>(entry.get());
            claim && claim->IsSuccessfullyClaimed &&
            !Contains(claim->TrainCardsUsed, TrainColourType::Rainbow))
            tunnels.push_back(claim->Route);
    return tunnels;
}

bool AchievementUtility::AreConnected(PlayerIdType seat, const QVTGraph& graph, std::string_view city1,
                                      std::string_view city2) {
    const std::string node1 = QVTGraph::SanitizeNodeName(city1), node2 = QVTGraph::SanitizeNodeName(city2);
    // Different spellings can give the same node. No path is searched then: the city only has to
    // be in the graph.
    if (node1 == node2)
        return Contains(graph.GetAllNodes(), node1);
    return !QVTGraphUtils::GetShortestPath(graph, ToString(seat), node1, node2).empty();
}

bool AchievementUtility::AreAllCitiesConnected(PlayerIdType seat, const std::vector<std::string>& cities,
                                               const QVTGraph& graph) {
    // Checking against the first city is enough, since all that are linked to it are linked to
    // each other through it: four cities need at most three searches. Fewer than two cities pass
    // without a look at the graph.
    return cities.size() < 2 ||
           std::all_of(
               cities.begin() + 1, cities.end(),
               [&](const std::string& city) { return AreConnected(seat, graph, cities.front(), city); });
}

bool AchievementUtility::HaveAnyCityConnection(const std::vector<CityCountry>& cityList,
                                               const QVTGraph& graph, std::string_view rootCity,
                                               const std::unordered_set<std::string>& cityDict,
                                               PlayerIdType seat) {
    return std::ranges::any_of(cityList, [&](const CityCountry& city) {
        // The graph's nodes are sanitised names: a city with spaces or dots is known by its node name.
        const std::string node = QVTGraph::SanitizeNodeName(city.CityID);
        // The set has to hold node names. Its lookup comes first and spares a path search for
        // cities outside it.
        return cityDict.contains(node) && AreConnected(seat, graph, rootCity, node);
    });
}

std::vector<std::string> AchievementUtility::RouteIDsForCityList(const GameState& state,
                                                                 const std::vector<std::string>& cities) {
    std::vector<std::string> routeIds;
    // Starting at 1 pairs each city with the one before it: three cities give two ids, and a list
    // of one or none gives an empty result. Neighbours in the list have to be joined by a route of
    // their own.
    for (size_t i = 1; i < cities.size(); ++i)
        routeIds.push_back(state.Routes()
                               .GetRouteRawData(QVTGraph::SanitizeNodeName(cities[i - 1]),
                                                QVTGraph::SanitizeNodeName(cities[i]))
                               .RouteId);
    return routeIds;
}

} // namespace Corvanta
