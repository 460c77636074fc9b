#include "rules/content/map/DestinationCardData.h"
#include "rules/content/map/RouteData.h"
#include "rules/graph/QVTGraphUtils.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace Corvanta::QVTGraphUtils {
namespace {

constexpr int kAbsent = QVTGraph::kAbsent;
constexpr int kUnreached = std::numeric_limits<int>::max();

/// What it takes to reach a node. The search by carriages alone counts no routes.
struct Cost {
    int Routes = kUnreached, Carriages = kUnreached;

    auto operator<=>(const Cost&) const = default;
};

/// Dijkstra's search, in the three variants. Its tables are the calling thread's, kept from one search to
/// the next, since the computer players run thousands of searches for every move.
class Search {
public:
    Search(AlgorithmType kind, const QVTGraph& graph, std::string_view playerId, const RouteIds& taken,
           const RouteIds& blocked)
        : m_Kind(kind),
          m_Graph(graph),
          m_IsAnyOwner(playerId.empty()),
          m_Player(graph.FindOwner(playerId)),
          m_Tables(TablesOfThisThread()) {
        m_Tables.Nodes.assign(graph.NodeCount(), {});
        m_Tables.Routes.assign(graph.IdCount(), {});
        m_Tables.Frontier.clear();
        Mark(taken, &RouteState::IsTaken);
        Mark(blocked, &RouteState::IsBlocked);
    }

    NodePath Run(int start, int goal) {
        if (start == kAbsent || goal == kAbsent)
            return {};
        m_Goal = goal;
        m_Tables.Nodes[start].Best = {0, 0};
        for (int node = start; node != kAbsent; node = ChooseNext()) {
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

        /// Reached, and not yet expanded. A node joins the frontier only the first time it is reached.
        bool IsInFrontier = false;
    };

    struct RouteState {
        bool IsTaken = false, IsBlocked = false;
    };

    /// The smallest goes first. No two nodes ever share one, so the order is the same whatever the
    /// frontier's own order. Three numbers of 21 bits each, the first the most significant: costs are sums
    /// of a path's lengths, and boards have a few dozen nodes.
    using Priority = int64_t;

    /// A node as it stood when it entered or was improved; an entry whose node has moved on since is
    /// passed over.
    struct Entry {
        Priority Rank;
        int Node;

        bool operator>(const Entry& other) const { return Rank > other.Rank; }
    };

    struct Tables {
        std::vector<NodeState> Nodes;
        std::vector<RouteState> Routes;
        std::vector<Entry> Frontier; ///< A heap, smallest first.
    };

    static Tables& TablesOfThisThread() {
        thread_local Tables tables;
        return tables;
    }

    void Mark(const RouteIds& routeIds, bool RouteState::* flag) {
        for (const std::string& routeId : routeIds)
            if (const int id = m_Graph.FindId(routeId); id != kAbsent)
                m_Tables.Routes[id].*flag = true;
    }

    void Expand(int node) {
        for (const QVTGraph::Link& link : m_Graph.LinksAt(node)) {
            const RouteState route = m_Tables.Routes[link.PairId];
            if (m_Tables.Nodes[link.Neighbour].IsFinal || route.IsBlocked)
                continue;
            for (const QVTGraph::Track& track : m_Graph.TracksWithId(link.PairId))
                if (m_IsAnyOwner || track.IsFree || track.Owner == m_Player)
                    Improve(node, link.Neighbour, StepCost(track, route));
        }
    }

    Cost StepCost(const QVTGraph::Track& track, RouteState route) const {
        if (m_Kind == AlgorithmType::Shortest)
            return {0, track.Edge->Weight};
        return route.IsTaken || track.Owner == m_Player ? Cost{0, 0} : Cost{1, track.Edge->Weight};
    }

    void Improve(int from, int to, Cost step) {
        NodeState &source = m_Tables.Nodes[from], &target = m_Tables.Nodes[to];
        const Cost cost{source.Best.Routes + step.Routes, source.Best.Carriages + step.Carriages};
        if (cost >= target.Best)
            return;
        const bool isNew = target.Predecessor == kAbsent;
        target.Best = cost;
        target.Predecessor = from;
        source.IsFinal = true;
        if (isNew)
            target.IsInFrontier = true;
        if (target.IsInFrontier) {
            m_Tables.Frontier.push_back({RankOf(to), to});
            std::ranges::push_heap(m_Tables.Frontier, std::greater());
        }
    }

    /// Among equals, the search by carriages prefers the goal and then the latest node; the other two
    /// prefer the earliest.
    Priority RankOf(int node) const {
        const auto [routes, carriages] = m_Tables.Nodes[node].Best;
        constexpr int kBits = 21;
        const auto rank = [](int64_t first, int64_t second, int64_t third) {
            return (first << (2 * kBits)) | (second << kBits) | third;
        };
        if (m_Kind == AlgorithmType::Shortest)
            return rank(carriages, node != m_Goal, (int64_t(1) << kBits) - 1 - node);
        return m_Kind == AlgorithmType::Cities ? rank(routes, carriages, node)
                                               : rank(carriages, routes, node);
    }

    int ChooseNext() {
        auto& frontier = m_Tables.Frontier;
        while (!frontier.empty()) {
            std::ranges::pop_heap(frontier, std::greater());
            const Entry entry = frontier.back();
            frontier.pop_back();
            NodeState& state = m_Tables.Nodes[entry.Node];
            if (state.IsInFrontier && entry.Rank == RankOf(entry.Node)) {
                state.IsInFrontier = false;
                return entry.Node;
            }
        }
        return kAbsent;
    }

    NodePath PathTo(int goal) const {
        NodePath path;
        for (int node = goal; node != kAbsent; node = m_Tables.Nodes[node].Predecessor)
            path.push_back(m_Graph.GetAllNodes()[node]);
        std::ranges::reverse(path);
        return path;
    }

    AlgorithmType m_Kind;
    const QVTGraph& m_Graph;
    bool m_IsAnyOwner;
    int m_Player; ///< The searching seat's number as an owner of tracks.
    int m_Goal = kAbsent;
    Tables& m_Tables;
};

NodePath FindPath(AlgorithmType kind, const QVTGraph& graph, std::string_view playerId,
                  std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                  const RouteIds& blocked) {
    const std::string start = RouteData::GetSanitisedNodeName(nodeA);
    const std::string goal = RouteData::GetSanitisedNodeName(nodeB);
    return GetCachedRouteOr(kind, playerId, graph, start, goal, taken, blocked, [&] {
        return Search(kind, graph, playerId, taken, blocked).Run(graph.FindNode(start), graph.FindNode(goal));
    });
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
