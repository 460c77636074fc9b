#pragma once

#include "core/data/StringMap.h"
#include "rules/graph/BoardRoute.h"

#include <memory>
#include <vector>

namespace Corvanta {

/// Edges belong to their graph: the pointers hold until it, and every copy of it, is reset or gone.
using EdgeList = std::vector<const BoardRoute*>;

/// The cities and tracks that path questions are asked of. Nodes are sanitised city names, in order of
/// first appearance; the two tracks of a double route are parallel edges with one id.
class QVTGraph {
public:
    /// The hash of a graph that is not the whole board, such as one player's routes.
    static constexpr int kNoHash = -1;

    explicit QVTGraph(int hash = kNoHash) : Hash(hash) {}

    /// The hash of the claimed routes that it was built for.
    int Hash;

    void Reset(int hash) { *this = QVTGraph(hash); }

    /// Sanitises the edge's id and node names.
    const BoardRoute& AddEdge(BoardRoute edge);

    /// Forgets the id, but takes only its first track off the two nodes. Throws for an unknown id.
    void RemoveEdge(std::string_view edgeId);

    // The first track, or null. Names are ordered, but must already be sanitised.
    const BoardRoute* GetEdge(std::string_view edgeId) const;
    const BoardRoute* GetEdge(std::string_view nodeA, std::string_view nodeB) const;

    /// Every track between two nodes, or null.
    const EdgeList* GetEdges(std::string_view nodeA, std::string_view nodeB) const;

    /// Every track at a node; empty for an unknown one.
    const EdgeList& GetEdges(std::string_view node) const;
    /// The tracks with that id, found at the node that the id starts with.
    EdgeList GetEdgesFromRoute(std::string_view routeId) const;

    /// One name for each track, so a double route's far end comes twice.
    std::vector<std::string> GetNeighbours(std::string_view node) const;
    const std::vector<std::string>& GetAllNodes() const { return m_Nodes; }

    /// The tracks at each node, in the order of `GetAllNodes`.
    const std::vector<EdgeList>& NodeToEdges() const { return m_NodeToEdges; }

    /// Throws if the first node is unknown.
    bool IsConnected(std::string_view nodeA, std::string_view nodeB) const;

    static std::string SanitizeNodeName(std::string_view name);
    static std::string SanitizeEdgeId(std::string_view edgeId);
    static std::string SanitizeEdgeId(std::string_view nodeA, std::string_view nodeB);
    /// Appends what `SanitizeEdgeId` gives for the two nodes, so that a caller can reuse its buffer.
    static void AppendEdgeId(std::string& id, std::string_view nodeA, std::string_view nodeB);
    static std::string ReorderIds(std::string_view edgeId);
    static std::string ReorderIds(std::string_view nodeA, std::string_view nodeB);

    // The same graph by number, so that searches handle no text.

    static constexpr int kAbsent = -1;

    /// A track as seen from one of its nodes.
    struct Link {
        const BoardRoute* Edge;
        int Neighbour;
        int Id;     ///< The number of the edge's own id.
        int PairId; ///< That of the id made of its two nodes: the same, on a well-formed board.
    };

    /// A track with its owner by number: every track whose owner is named alike has the same one.
    struct Track {
        const BoardRoute* Edge;
        int Owner;
        bool IsFree;
    };

    int NodeCount() const { return static_cast<int>(m_Nodes.size()); }
    int IdCount() const { return static_cast<int>(m_Edges.size()); }
    int FindNode(std::string_view node) const;
    int FindId(std::string_view edgeId) const;
    /// The number of an owner's name, exactly as the tracks give it; absent if no track has it.
    int FindOwner(std::string_view owner) const;
    const std::vector<Link>& LinksAt(int node) const { return m_Links[node]; }
    const EdgeList& EdgesWithId(int id) const { return m_Edges[id]; }
    const std::vector<Track>& TracksWithId(int id) const { return m_Tracks[id]; }

private:
    int AddNode(const std::string& node);
    int AddId(const std::string& edgeId);
    void Unlink(int node, int id);
    int FindNodeInAnyCase(std::string_view node) const;
    const EdgeList* FindEdges(std::string_view edgeId) const;

    std::vector<std::shared_ptr<const BoardRoute>> m_Storage;
    StringMap<int> m_NodeNumbers, m_IdNumbers, m_OwnerNumbers;

    // By node number.
    std::vector<std::string> m_Nodes;
    std::vector<EdgeList> m_NodeToEdges;
    std::vector<std::vector<Link>> m_Links;

    /// By id number; empty once the id is removed.
    std::vector<EdgeList> m_Edges;

    /// Whether every track is a link between two nodes, the first of which its id starts with, and none
    /// was removed. Then the tracks with an id are those of its number, and no node's need be searched.
    bool m_IsRegular = true;
    std::vector<std::vector<Track>> m_Tracks;
};

} // namespace Corvanta
