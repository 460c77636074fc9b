#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace Corvanta {

/// Weights between nodes numbered from 0, as one dense matrix, for searches that change connections
/// in their innermost loop. A weight is one byte (tracks are short); 0 is no connection. A node
/// numbered `kMAX_NODES` or more is the caller's fault, and fails.
class UndirectedWeightedGraph {
public:
    static constexpr int kMAX_NODES = 100;

    void Clear() {
        m_Graph.fill(0);
        m_MaxNodeId = -1;
    }

    /// Keeps the weight's low 8 bits.
    void AddConnection(int a, int b, int weight) {
        At(a, b) = At(b, a) = static_cast<uint8_t>(weight);
        m_MaxNodeId = std::max({m_MaxNodeId, a, b});
    }
    /// Leaves the node count as it is, so that a search may take a connection away and give it back.
    void ClearConnection(int a, int b) { At(a, b) = At(b, a) = 0; }

    bool IsConnected(int a, int b) const { return GetEdgeWeight(a, b) != 0; }
    int GetEdgeWeight(int a, int b) const { return m_Graph[Index(a, b)]; }
    /// One more than the highest node connected since the last `Clear`.
    int GetNumberOfNodes() const { return m_MaxNodeId + 1; }

private:
    static size_t Index(int a, int b) {
        if (a < 0 || b < 0 || a >= kMAX_NODES || b >= kMAX_NODES)
            throw std::out_of_range("a node of a weighted graph is numbered from 0 to 99");
        return size_t(a) + size_t(b) * size_t(kMAX_NODES);
    }
    uint8_t& At(int a, int b) { return m_Graph[Index(a, b)]; }

    std::array<uint8_t, size_t(kMAX_NODES) * kMAX_NODES> m_Graph{};
    int m_MaxNodeId = -1;
};

} // namespace Corvanta
