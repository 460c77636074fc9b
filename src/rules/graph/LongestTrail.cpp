#include "core/Log.h"
#include "rules/graph/QVTGraphUtils.h"
#include "rules/graph/UndirectedWeightedGraph.h"

namespace Corvanta::QVTGraphUtils {
namespace {

/// What a search needs beyond its input. Each thread keeps one, so that the search at the end of every
/// game allocates nothing once it has grown.
struct TrailBuffers {
    UndirectedWeightedGraph Unused; ///< The connections that the trail has not used yet.
    std::vector<int> FirstNeighbour, Neighbours, Nodes, Trail, BestTrail;
    std::vector<int> LocalNodes; ///< By the caller's node number: its number in the search, or -1.
};

TrailBuffers& Buffers() {
    thread_local TrailBuffers buffers;
    return buffers;
}

/// Tries every trail, by start and then by neighbour in node order; the first of the longest wins.
/// Parallel tracks count as one connection, weighed as the first of them.
class TrailSearch {
public:
    TrailSearch(int nodeCount, bool keepsTrail) : m_NodeCount(nodeCount), m_KeepsTrail(keepsTrail) {
        m_Unused.Clear();
        m_Trail.clear();
        m_BestTrail.clear();
    }

    void Connect(int a, int b, int weight) {
        if (a != b && !m_Unused.IsConnected(a, b))
            m_Unused.AddConnection(a, b, weight);
    }

    /// Gives the trail's weight; `BestTrail` holds its nodes if they are kept.
    int Run() {
        m_FirstNeighbour.assign(size_t(m_NodeCount) + 1, 0);
        m_Neighbours.clear();
        for (int node = 0; node < m_NodeCount; ++node) {
            for (int other = 0; other < m_NodeCount; ++other)
                if (Weight(node, other) != 0)
                    m_Neighbours.push_back(other);
            m_FirstNeighbour[node + 1] = Count(m_Neighbours);
        }

        for (int start = 0; start < m_NodeCount; ++start) {
            // A longest trail cannot start at a node with an even number of connections, or it could be
            // extended, unless it is a circuit through its whole network: then all the nodes are even.
            const Network network = NetworkAround(start);
            if (IsOdd(start) || !network.HasOddNode) {
                m_Limit = network.Weight;
                Extend(start, 0);
            }
        }
        return m_BestScore;
    }

    const std::vector<int>& BestTrail() const { return m_BestTrail; }

private:
    struct Network {
        int Weight = 0;
        bool HasOddNode = false;
    };

    int Weight(int a, int b) const { return m_Unused.GetEdgeWeight(a, b); }
    std::span<const int> NeighboursOf(int node) const {
        return std::span(m_Neighbours)
            .subspan(size_t(m_FirstNeighbour[node]),
                     size_t(m_FirstNeighbour[node + 1] - m_FirstNeighbour[node]));
    }
    bool IsOdd(int node) const { return NeighboursOf(node).size() % 2 == 1; }

    Network NetworkAround(int start) {
        Network network;
        m_Nodes.assign(1, start);
        for (size_t index = 0; index < m_Nodes.size(); ++index) {
            const int node = m_Nodes[index];
            network.HasOddNode |= IsOdd(node);
            for (const int other : NeighboursOf(node)) {
                if (node < other)
                    network.Weight += Weight(node, other);
                if (!Contains(m_Nodes, other))
                    m_Nodes.push_back(other);
            }
        }
        return network;
    }

    void Extend(int node, int score) {
        if (m_KeepsTrail)
            m_Trail.push_back(node);
        if (score > m_BestScore) {
            m_BestScore = score;
            if (m_KeepsTrail)
                m_BestTrail = m_Trail;
        }
        for (const int other : NeighboursOf(node)) {
            const int weight = Weight(node, other);
            if (weight == 0 || m_BestScore >= m_Limit)
                continue;
            m_Unused.ClearConnection(node, other);
            Extend(other, score + weight);
            m_Unused.AddConnection(node, other, weight);
        }
        if (m_KeepsTrail)
            m_Trail.pop_back();
    }

    TrailBuffers& m_Buffers = Buffers();
    UndirectedWeightedGraph& m_Unused = m_Buffers.Unused;
    std::vector<int>& m_FirstNeighbour = m_Buffers.FirstNeighbour;
    std::vector<int>& m_Neighbours = m_Buffers.Neighbours;
    std::vector<int>& m_Nodes = m_Buffers.Nodes;
    std::vector<int>& m_Trail = m_Buffers.Trail;
    std::vector<int>& m_BestTrail = m_Buffers.BestTrail;
    int m_NodeCount;
    bool m_KeepsTrail;
    int m_BestScore = 0;

    /// No trail from the current start can score more.
    int m_Limit = 0;
};

constexpr std::string_view kNoTrail = "WARNING - GetLongestPath did not find any paths";

} // namespace

NodePath GetLongestPath(const QVTGraph& graph) {
    TrailSearch search(graph.NodeCount(), true);
    for (int node = 0; node < graph.NodeCount(); ++node)
        for (const QVTGraph::Link& link : graph.LinksAt(node))
            if (const EdgeList& tracks = graph.EdgesWithId(link.PairId); !tracks.empty())
                search.Connect(node, link.Neighbour, tracks.front()->Weight);
    search.Run();
    if (search.BestTrail().empty())
        Log::Warning(kNoTrail);
    return Transform(search.BestTrail(), [&](int node) { return graph.GetAllNodes()[node]; });
}

int GetLongestTrailWeight(int nodeCount, std::span<const NumberedLink> links) {
    // Numbered afresh in order of first appearance, as a graph of the same tracks numbers its nodes.
    std::vector<int>& local = Buffers().LocalNodes;
    local.assign(size_t(nodeCount), QVTGraph::kAbsent);
    int count = 0;
    for (const NumberedLink& link : links)
        for (const int node : {link.NodeA, link.NodeB})
            if (local.at(size_t(node)) == QVTGraph::kAbsent)
                local[size_t(node)] = count++;

    TrailSearch search(count, false);
    for (const NumberedLink& link : links)
        search.Connect(local[size_t(link.NodeA)], local[size_t(link.NodeB)], link.Weight);
    const int weight = search.Run();
    if (weight == 0)
        Log::Warning(kNoTrail);
    return weight;
}

} // namespace Corvanta::QVTGraphUtils
