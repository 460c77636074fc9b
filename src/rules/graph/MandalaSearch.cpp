/*
 * Looks for two paths between a pair of cities that share no route id, and tells whether two
 * finished paths share one. The search marks the ids on the path being walked and checks each
 * arrival at the goal against the paths stored before it. It follows pointers into the graph,
 * which must not change meanwhile; the result holds copies.
 */
#include "rules/content/map/RouteData.h"
#include "rules/graph/QVTGraphUtils.h"

namespace Corvanta::QVTGraphUtils {
namespace {

/// Walks every path to the goal, depth first, until one shares no route with an earlier one.
class MandalaSearch {
public:
    MandalaSearch(const QVTGraph& graph, int goal)
        : m_Graph(graph), m_Goal(goal), m_IsInPath(graph.IdCount()) {}

    std::optional<Mandala> Found;

    // Marks go by id, so the two tracks of a double route cannot both serve one path. Cities are
    // not marked and may repeat.
    void Explore(int node) {
        for (const QVTGraph::Link& link : m_Graph.LinksAt(node)) {
            if (m_IsInPath[link.Id])
                continue;

            // A further track straight to the goal still replaces a mandala that was found.
            if (Found && link.Neighbour != m_Goal)
                return;

            m_Path.push_back(&link);
            m_IsInPath[link.Id] = true;
            if (link.Neighbour == m_Goal)
                Arrive();
            else
                Explore(link.Neighbour);
            m_IsInPath[link.Id] = false;
            m_Path.pop_back();
        }
    }

private:
    using Path = std::vector<const QVTGraph::Link*>;

    // If S-G is walked before S-X-G, the first arrival finds no partner and is stored; the second
    // finds it, and the result is S-X-G, then S-G.
    void Arrive() {
        const Path* partner = FindIf(m_EarlierPaths, [&](const Path& path) {
            return std::ranges::none_of(path, [&](const auto* link) -> bool { return m_IsInPath[link->Id]; });
        });
        if (partner)
            Found = Mandala{ToPathData(m_Path), ToPathData(*partner)};
        else
            m_EarlierPaths.push_back(m_Path);
    }

    static PathData ToPathData(const Path& path) {
        PathData data;
        for (const auto* link : path)
            data.AddEdge(*link->Edge);
        return data;
    }

    const QVTGraph& m_Graph;
    int m_Goal;
    Path m_Path;
    std::vector<bool> m_IsInPath;
    std::vector<Path> m_EarlierPaths;
};

} // namespace

std::optional<Mandala> GetMandalaPath(const QVTGraph& graph, std::string_view nodeA, std::string_view nodeB) {
    const int start = graph.FindNode(RouteData::GetSanitisedNodeName(nodeA));
    const int goal = graph.FindNode(RouteData::GetSanitisedNodeName(nodeB));
    if (start == QVTGraph::kAbsent || goal == QVTGraph::kAbsent)
        return std::nullopt;

    MandalaSearch search(graph, goal);
    search.Explore(start);
    // A member is not moved from implicitly, so a plain return would copy both paths.
    return std::move(search.Found);
}

// Compares ids, so parallel tracks of a double route overlap whatever their colours.
bool DoPathsOverlap(const PathData& first, const PathData& second) {
    return std::ranges::any_of(first.GetEdges(), [&](const BoardRoute& edge) {
        return second.GetEdgeIdsHashSet().contains(edge.Id);
    });
}

} // namespace Corvanta::QVTGraphUtils
