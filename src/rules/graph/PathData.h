#pragma once

#include "rules/graph/QVTGraph.h"

#include <set>

namespace Corvanta {

/// A path as its edges, in travel order. It keeps copies, so it may outlive the graph.
class PathData {
public:
    void AddEdge(const BoardRoute& edge) {
        m_Edges.push_back(edge);
        m_EdgeIds.insert(edge.Id);
    }
    void CopyFrom(const PathData& other) { *this = other; }

    const std::vector<BoardRoute>& GetEdges() const { return m_Edges; }
    const std::set<std::string>& GetEdgeIdsHashSet() const { return m_EdgeIds; }

private:
    std::vector<BoardRoute> m_Edges;
    std::set<std::string> m_EdgeIds;
};

} // namespace Corvanta
