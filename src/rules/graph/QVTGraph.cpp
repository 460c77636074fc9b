/*
 * Keeps the tracks under text and under number at once. Adding an edge sanitises its names, stores
 * it and gives each new node, id and owner the next number, which is also the index into the
 * vectors kept for nodes and ids. Text lookups turn a name into its number first, and an id puts
 * its two names in order so that both directions meet in one entry. Removal empties an id's lists
 * but keeps its number, so numbers already handed out stay valid until a reset.
 */
#include "rules/graph/QVTGraph.h"

#include "core/data/Lists.h"
#include "rules/content/map/RouteData.h"

#include <stdexcept>

namespace Corvanta {
namespace {

/// Drops the colour that tells the rows of a paired double route apart.
std::string_view WithoutSuffix(std::string_view name) {
    // "A_B|Red" gives "A_B". A bar at the very start is left alone, so the result is not cut to
    // nothing.
    const size_t bar = name.find('|');
    return bar == 0 ? name : name.substr(0, bar);
}

int NumberOf(const StringMap<int>& numbers, std::string_view name) {
    const auto entry = numbers.find(name);
    return entry == numbers.end() ? QVTGraph::kAbsent : entry->second;
}

} // namespace

const BoardRoute& QVTGraph::AddEdge(BoardRoute route) {
    route.Id = SanitizeEdgeId(route.Id);
    route.NodeA = SanitizeNodeName(route.NodeA);
    route.NodeB = SanitizeNodeName(route.NodeB);
    // Each edge has its own heap object, so the pointers below survive the growth of the storage,
    // and copies of the graph share the edges.
    const BoardRoute& edge = *m_Storage.emplace_back(std::make_shared<BoardRoute>(std::move(route)));

    const int id = AddId(edge.Id);
    // If the edge's own id is not made of its two nodes, this registers a second id that may have
    // no tracks.
    const int pairId = AddId(ReorderIds(edge.NodeA, edge.NodeB));
    m_Edges[id].push_back(&edge);
    const int owner = m_OwnerNumbers.try_emplace(edge.Owner, Count(m_OwnerNumbers)).first->second;
    // An empty owner and "Uninitialised" get different numbers though both mean free, so that is
    // noted separately.
    m_Tracks[id].push_back({&edge, owner, edge.IsFree()});

    const int a = AddNode(edge.NodeA);
    const int b = AddNode(edge.NodeB);
    // Must follow the adding of both nodes, or a new one would not be found.
    const int start = FindNodeInAnyCase(std::string_view(edge.Id).substr(0, edge.Id.find('_')));
    m_IsRegular = m_IsRegular && a != b && (start == a || start == b);
    // Both lists grow together, so a position in one is the same track in the other; `Unlink`
    // relies on this.
    for (const auto [node, neighbour] : {std::pair(a, b), std::pair(b, a)}) {
        m_NodeToEdges[node].push_back(&edge);
        m_Links[node].push_back({&edge, neighbour, id, pairId});
    }
    return edge;
}

// The number is taken before the vectors grow, so it equals the new node's index. All three must
// grow together.
int QVTGraph::AddNode(const std::string& node) {
    const auto [entry, isNew] = m_NodeNumbers.try_emplace(node, NodeCount());
    if (isNew) {
        constexpr size_t kUsualTracks = 4;
        m_Nodes.push_back(node);
        m_NodeToEdges.emplace_back().reserve(kUsualTracks);
        m_Links.emplace_back().reserve(kUsualTracks);
    }
    return entry->second;
}

int QVTGraph::AddId(const std::string& edgeId) {
    const auto [entry, isNew] = m_IdNumbers.try_emplace(edgeId, IdCount());
    if (isNew) {
        m_Edges.emplace_back();
        m_Tracks.emplace_back();
    }
    return entry->second;
}

// The edge object stays in storage, so `edge` can still be read after the unlinking, and so can
// pointers handed out earlier.
void QVTGraph::RemoveEdge(std::string_view edgeId) {
    const BoardRoute* edge = GetEdge(SanitizeEdgeId(edgeId));
    if (!edge)
        throw std::out_of_range(fmt::format("The graph has no edge {0}", edgeId));
    const int id = FindId(edge->Id);
    // The second track of a double route stays at its nodes while the id's list is emptied, so
    // from now on tracks must be sought at the node.
    m_IsRegular = false;
    Unlink(FindNode(edge->NodeA), id);
    Unlink(FindNode(edge->NodeB), id);
    m_Edges[id].clear();
    m_Tracks[id].clear();
}

void QVTGraph::Unlink(int node, int id) {
    auto& links = m_Links[node];
    const auto link = std::ranges::find(links, id, &Link::Id);
    if (link == links.end())
        return;
    // Comes before the link is erased, as the position is worked out from that link.
    m_NodeToEdges[node].erase(m_NodeToEdges[node].begin() + (link - links.begin()));
    links.erase(link);
}

int QVTGraph::FindNode(std::string_view node) const {
    return NumberOf(m_NodeNumbers, node);
}

int QVTGraph::FindOwner(std::string_view owner) const {
    return NumberOf(m_OwnerNumbers, owner);
}

// The second try reaches only names stored in lower case: "Paris" can find "paris", but not the
// other way round.
int QVTGraph::FindNodeInAnyCase(std::string_view node) const {
    const int number = FindNode(node);
    return number != kAbsent ? number : FindNode(Strings::ToLower(node));
}

int QVTGraph::FindId(std::string_view edgeId) const {
    return NumberOf(m_IdNumbers, edgeId);
}

// An emptied or never filled list counts as unknown, which lets callers take the front of the
// result unchecked.
const EdgeList* QVTGraph::FindEdges(std::string_view edgeId) const {
    const int id = FindId(edgeId);
    return id == kAbsent || m_Edges[id].empty() ? nullptr : &m_Edges[id];
}

const BoardRoute* QVTGraph::GetEdge(std::string_view edgeId) const {
    const EdgeList* edges = FindEdges(ReorderIds(edgeId));
    return edges ? edges->front() : nullptr;
}

const BoardRoute* QVTGraph::GetEdge(std::string_view nodeA, std::string_view nodeB) const {
    const EdgeList* edges = GetEdges(nodeA, nodeB);
    return edges ? edges->front() : nullptr;
}

const EdgeList* QVTGraph::GetEdges(std::string_view nodeA, std::string_view nodeB) const {
    return FindEdges(ReorderIds(nodeA, nodeB));
}

const EdgeList& QVTGraph::GetEdges(std::string_view node) const {
    // Static, because a reference to it is returned.
    static const EdgeList none;
    const int number = FindNodeInAnyCase(node);
    return number == kAbsent ? none : m_NodeToEdges[number];
}

// The id must be spelt as stored; it is neither reordered nor sanitised here. After one removal
// from a double route "a_b", the number's list is empty, but the search at "a" still gives the
// second track.
EdgeList QVTGraph::GetEdgesFromRoute(std::string_view routeId) const {
    if (m_IsRegular) {
        const int id = FindId(routeId);
        return id == kAbsent ? EdgeList() : m_Edges[id];
    }
    return Filter(GetEdges(routeId.substr(0, routeId.find('_'))),
                  [&](const BoardRoute* edge) { return edge->Id == routeId; });
}

std::vector<std::string> QVTGraph::GetNeighbours(std::string_view node) const {
    const int number = FindNodeInAnyCase(node);
    if (number == kAbsent)
        return {};
    return Transform(m_Links[number], [&](const Link& link) { return m_Nodes[link.Neighbour]; });
}

// The first name must match exactly, without the lower-case try. An unknown second name just gives
// false.
bool QVTGraph::IsConnected(std::string_view nodeA, std::string_view nodeB) const {
    const int number = FindNode(nodeA);
    if (number == kAbsent)
        throw std::out_of_range(fmt::format("The graph has no node {0}", nodeA));
    return std::ranges::any_of(m_NodeToEdges[number], [&](const BoardRoute* edge) {
        return edge->NodeA == nodeB || edge->NodeB == nodeB;
    });
}

std::string QVTGraph::SanitizeNodeName(std::string_view name) {
    return RouteData::GetGraphNodeName(name);
}

// The suffix goes first, or it would count as part of the second name when the two are compared:
// "Rome_Bari|Red" becomes "Rome_Bari", then "Bari_Rome", and is sanitised last.
std::string QVTGraph::SanitizeEdgeId(std::string_view edgeId) {
    return RouteData::GetSanitisedNodeName(ReorderIds(WithoutSuffix(edgeId)));
}

std::string QVTGraph::SanitizeEdgeId(std::string_view nodeA, std::string_view nodeB) {
    std::string id;
    AppendEdgeId(id, nodeA, nodeB);
    return id;
}

void QVTGraph::AppendEdgeId(std::string& id, std::string_view nodeA, std::string_view nodeB) {
    // Ordered by the names as given, then sanitised: the joining '_' is left as it is.
    const auto [first, second] = std::minmax(nodeA, nodeB);
    id.reserve(id.size() + first.size() + 1 + second.size());
    RouteData::AppendSanitisedNodeName(id, first);
    id += '_';
    RouteData::AppendSanitisedNodeName(id, second);
}

// Text without a '_' comes back unchanged. The second name ends at the next '_', if there is one.
std::string QVTGraph::ReorderIds(std::string_view edgeId) {
    const size_t split = edgeId.find('_');
    if (split == edgeId.npos)
        return std::string(edgeId);
    const std::string_view first = edgeId.substr(0, split), rest = edgeId.substr(split + 1);
    const std::string_view second = rest.substr(0, rest.find('_'));
    return second < first ? ReorderIds(first, second) : std::string(edgeId);
}

// The order is by character code, so capitals come before small letters: "b" and "C" give "C_b".
std::string QVTGraph::ReorderIds(std::string_view nodeA, std::string_view nodeB) {
    const auto [first, second] = std::minmax(nodeA, nodeB);
    std::string id;
    id.reserve(first.size() + 1 + second.size());
    id.append(first).append("_").append(second);
    return id;
}

} // namespace Corvanta
