#include "rules/content/map/DestinationCardData.h"
#include "rules/content/map/RouteData.h"
#include "rules/graph/QVTGraphUtils.h"

#include <limits>
#include <tuple>

namespace Corvanta::QVTGraphUtils {
namespace {

constexpr int kAbsent = QVTGraph::kAbsent;
constexpr int kUnreached = std::numeric_limits<int>::max();

/// What it takes to reach a node. The search by carriages alone counts no routes.
struct Cost {
    int Routes = kUnreached, Carriages = kUnreached;

    auto operator<=>(const Cost&) const = default;
};

/// Dijkstra's search, in the three variants.
class Search {
public:
    Search(AlgorithmType kind, const QVTGraph& graph, std::string_view playerId, const RouteIds& taken,
           const RouteIds& blocked)
        : m_Kind(kind),
          m_Graph(graph),
          m_PlayerId(playerId),
          m_Nodes(graph.NodeCount()),
          m_Routes(graph.IdCount()) {
        Mark(taken, &RouteState::IsTaken);
        Mark(blocked, &RouteState::IsBlocked);
    }

    NodePath Run(int start, int goal) {
        if (start == kAbsent || goal == kAbsent)
            return {};
        m_Nodes[start].Best = {0, 0};
        for (int node = start; node != kAbsent; node = ChooseNext(goal)) {
            if (node == goal)
                return PathTo(goal);
            Expand(node);
        }
        return {};
    }

private:
    struct NodeState {
        Cost Best;
        int Predecessor = kAbsent;

        /// Only an expansion that improved a neighbour makes a node's cost final. The search by tracks
        /// can still find a better way to any other.
        bool IsFinal = false;
    };

    struct RouteState {
        bool IsTaken = false, IsBlocked = false;
    };

    void Mark(const RouteIds& routeIds, bool RouteState::* flag) {
        for (const std::string& routeId : routeIds)
            if (const int id = m_Graph.FindId(routeId); id != kAbsent)
                m_Routes[id].*flag = true;
    }

    void Expand(int node) {
        for (const QVTGraph::Link& link : m_Graph.LinksAt(node)) {
            const RouteState route = m_Routes[link.PairId];
            if (m_Nodes[link.Neighbour].IsFinal || route.IsBlocked)
                continue;
            for (const BoardRoute* track : m_Graph.EdgesWithId(link.PairId))
                if (m_PlayerId.empty() || track->IsFree() || track->Owner == m_PlayerId)
                    Improve(node, link.Neighbour, StepCost(*track, route));
        }
    }

    Cost StepCost(const BoardRoute& track, RouteState route) const {
        if (m_Kind == AlgorithmType::Shortest)
            return {0, track.Weight};
        return route.IsTaken || track.Owner == m_PlayerId ? Cost{0, 0} : Cost{1, track.Weight};
    }

    void Improve(int from, int to, Cost step) {
        NodeState &source = m_Nodes[from], &target = m_Nodes[to];
        const Cost cost{source.Best.Routes + step.Routes, source.Best.Carriages + step.Carriages};
        if (cost >= target.Best)
            return;
        if (target.Predecessor == kAbsent)
            m_Frontier.push_back(to);
        target.Best = cost;
        target.Predecessor = from;
        source.IsFinal = true;
    }

    /// The smallest goes first. Among equals, the search by carriages prefers the goal and then the
    /// latest node; the other two prefer the earliest.
    std::tuple<int, int, int> Priority(int node, int goal) const {
        const auto [routes, carriages] = m_Nodes[node].Best;
        if (m_Kind == AlgorithmType::Shortest)
            return {carriages, node != goal, -node};
        return m_Kind == AlgorithmType::Cities ? std::tuple(routes, carriages, node)
                                               : std::tuple(carriages, routes, node);
    }

    int ChooseNext(int goal) {
        if (m_Frontier.empty())
            return kAbsent;
        const auto best =
            std::ranges::min_element(m_Frontier, {}, [&](int node) { return Priority(node, goal); });
        const int node = *best;
        m_Frontier.erase(best);
        return node;
    }

    NodePath PathTo(int goal) const {
        NodePath path;
        for (int node = goal; node != kAbsent; node = m_Nodes[node].Predecessor)
            path.push_back(m_Graph.GetAllNodes()[node]);
        std::ranges::reverse(path);
        return path;
    }

    AlgorithmType m_Kind;
    const QVTGraph& m_Graph;
    std::string_view m_PlayerId;
    std::vector<NodeState> m_Nodes;
    std::vector<RouteState> m_Routes;

    /// Reached, and not yet expanded.
    std::vector<int> m_Frontier;
};

NodePath FindPath(AlgorithmType kind, const QVTGraph& graph, std::string_view playerId,
                  std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                  const RouteIds& blocked) {
    const std::string start = RouteData::GetSanitisedNodeName(nodeA);
    const std::string goal = RouteData::GetSanitisedNodeName(nodeB);
    if (auto cached = GetCachedRoute(kind, playerId, graph, start, goal, taken, blocked))
        return std::move(*cached);

    NodePath path =
        Search(kind, graph, playerId, taken, blocked).Run(graph.FindNode(start), graph.FindNode(goal));
    CacheRoute(kind, playerId, graph, start, goal, path, taken, blocked);
    return path;
}

AlgorithmType ClaimSearch(bool byCities) {
    return byCities ? AlgorithmType::Cities : AlgorithmType::Tracks;
}

} // namespace

NodePath GetShortestPath(const QVTGraph& graph, std::string_view playerId, std::string_view nodeA,
                         std::string_view nodeB) {
    return FindPath(AlgorithmType::Shortest, graph, playerId, nodeA, nodeB, {}, {});
}

NodePath GetShortestPathByCities(const QVTGraph& graph, std::string_view playerId, std::string_view nodeA,
                                 std::string_view nodeB, const RouteIds& taken, const RouteIds& blocked) {
    return FindPath(AlgorithmType::Cities, graph, playerId, nodeA, nodeB, taken, blocked);
}

NodePath GetShortestPathByTracks(const QVTGraph& graph, std::string_view playerId, std::string_view nodeA,
                                 std::string_view nodeB, const RouteIds& taken, const RouteIds& blocked) {
    return FindPath(AlgorithmType::Tracks, graph, playerId, nodeA, nodeB, taken, blocked);
}

NodePath GetShortestPathToCompleteTicket(const QVTGraph& graph, std::string_view playerId,
                                         const DestinationCardRawData& ticket, const RouteIds& taken,
                                         const RouteIds& blocked, bool byCities) {
    if (!ticket.ConnectsToCountries())
        return FindPath(ClaimSearch(byCities), graph, playerId, ticket.CityId1, ticket.CityId2, taken,
                        blocked);
    int countryIndex = 0;
    return GetHighestScoringPathForCountryTicket(graph, playerId, ticket, countryIndex, taken, blocked,
                                                 byCities);
}

NodePath GetHighestScoringPathForCountryTicket(const QVTGraph& graph, std::string_view playerId,
                                               const DestinationCardRawData& ticket, int& countryIndex,
                                               const RouteIds& taken, const RouteIds& blocked,
                                               bool byCities) {
    countryIndex = -1;
    if (!ticket.ConnectsToCountries())
        return {};

    const auto sources = ticket.CardType == DestinationCardType::CityToCountry
                             ? std::vector{ticket.CityId1}
                             : GetNodesForCountry(ticket.CityId1, graph);
    const auto countries = ticket.Countries();
    NodePath best;
    for (int index = Count(countries) - 1; index >= 0 && best.empty(); --index) {
        countryIndex = index;
        for (const std::string& node : GetNodesForCountry(countries[index], graph)) {
            for (const std::string& source : sources) {
                NodePath path =
                    FindPath(ClaimSearch(byCities), graph, playerId, source, node, taken, blocked);
                if (!path.empty() && (best.empty() || path.size() < best.size()))
                    best = std::move(path);
            }
        }
    }
    return best;
}

std::vector<std::string> GetNodesForCountry(std::string_view country, const QVTGraph& graph) {
    const std::string prefix = QVTGraph::SanitizeNodeName(country);
    return Filter(graph.GetAllNodes(), [&](const std::string& node) { return node.starts_with(prefix); });
}

} // namespace Corvanta::QVTGraphUtils
