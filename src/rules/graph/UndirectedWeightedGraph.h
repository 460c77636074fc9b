#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace Corvanta {

/// Weights between numbered nodes, as a matrix of bytes. A weight of 0 is no connection.
class UndirectedWeightedGraph {
public:
    static constexpr int kMAX_NODES = 100;

    void Clear() { *this = {}; }

    void AddConnection(int a, int b, int weight) {
        Store(a, b, static_cast<uint8_t>(weight));
        m_MaxNodeId = std::max({m_MaxNodeId, a, b});
    }
    void ClearConnection(int a, int b) { Store(a, b, 0); }

    bool IsConnected(int a, int b) const { return GetEdgeWeight(a, b) != 0; }
    int GetEdgeWeight(int a, int b) const { return m_Graph.at(a).at(b); }
    int GetNumberOfNodes() const { return m_MaxNodeId + 1; }

private:
    void Store(int a, int b, uint8_t weight) { m_Graph.at(a).at(b) = m_Graph.at(b).at(a) = weight; }

    std::array<std::array<uint8_t, kMAX_NODES>, kMAX_NODES> m_Graph{};
    int m_MaxNodeId = -1;
};

} // namespace Corvanta
