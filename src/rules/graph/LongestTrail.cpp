#include "core/Log.h"
#include "rules/graph/QVTGraphUtils.h"
#include "rules/graph/UndirectedWeightedGraph.h"

namespace Corvanta::QVTGraphUtils {
namespace {

/// Tries every trail, by start and then by neighbour in node order; the first of the longest wins.
/// Parallel tracks count as one connection.
class TrailSearch {
public:
    explicit TrailSearch(const QVTGraph& graph) : m_Neighbours(graph.NodeCount()) {
        for (int node = 0; node < graph.NodeCount(); ++node)
            for (const QVTGraph::Link& link : graph.LinksAt(node))
                if (const EdgeList& tracks = graph.EdgesWithId(link.PairId);
                    !tracks.empty() && link.Neighbour != node)
                    m_Unused.AddConnection(node, link.Neighbour, tracks.front()->Weight);

        for (int node = 0; node < m_Unused.GetNumberOfNodes(); ++node)
            for (int other = 0; other < m_Unused.GetNumberOfNodes(); ++other)
                if (m_Unused.IsConnected(node, other))
                    m_Neighbours[node].push_back(other);
    }

    std::vector<int> Run() {
        for (int start = 0; start < Count(m_Neighbours); ++start) {
            // A longest trail cannot start at a node with an even number of connections, or it could be
            // extended, unless it is a circuit through its whole network: then all the nodes are even.
            const Network network = NetworkAround(start);
            if (IsOdd(start) || !network.HasOddNode) {
                m_Limit = network.Weight;
                Extend(start, 0);
            }
        }
        return m_BestTrail;
    }

private:
    struct Network {
        int Weight = 0;
        bool HasOddNode = false;
    };

    bool IsOdd(int node) const { return m_Neighbours[node].size() % 2 == 1; }

    Network NetworkAround(int start) const {
        Network network;
        std::vector<int> nodes{start};
        for (size_t index = 0; index < nodes.size(); ++index) {
            const int node = nodes[index];
            network.HasOddNode |= IsOdd(node);
            for (const int other : m_Neighbours[node]) {
                if (node < other)
                    network.Weight += m_Unused.GetEdgeWeight(node, other);
                if (!Contains(nodes, other))
                    nodes.push_back(other);
            }
        }
        return network;
    }

    void Extend(int node, int score) {
        m_Trail.push_back(node);
        if (score > m_BestScore) {
            m_BestScore = score;
            m_BestTrail = m_Trail;
        }
        for (const int other : m_Neighbours[node]) {
            const int weight = m_Unused.GetEdgeWeight(node, other);
            if (weight == 0 || m_BestScore >= m_Limit)
                continue;
            m_Unused.ClearConnection(node, other);
            Extend(other, score + weight);
            m_Unused.AddConnection(node, other, weight);
        }
        m_Trail.pop_back();
    }

    UndirectedWeightedGraph m_Unused;
    std::vector<std::vector<int>> m_Neighbours;
    std::vector<int> m_Trail, m_BestTrail;
    int m_BestScore = 0;

    /// No trail from the current start can score more.
    int m_Limit = 0;
};

} // namespace

NodePath GetLongestPath(const QVTGraph& graph) {
    const std::vector<int> trail = TrailSearch(graph).Run();
    if (trail.empty())
        Log::Warning("WARNING - GetLongestPath did not find any paths");
    return Transform(trail, [&](int node) { return graph.GetAllNodes()[node]; });
}

} // namespace Corvanta::QVTGraphUtils
