/*
 * Splits nodes into connected networks, picks the largest and gathers the free tracks.
 */
#include "rules/graph/QVTGraphUtils.h"

namespace Corvanta::QVTGraphUtils {

// A node joins the first network that holds a neighbour, then absorbs the others it touches. Nodes
// A, C, B with tracks A-B and B-C first give {A} and {C}; B joins {A} and pulls in C.
std::vector<std::vector<std::string>> GetAllNetworks(const QVTGraph& graph,
                                                     const std::vector<std::string>& nodes) {
    std::vector<std::vector<std::string>> networks;
    for (const std::string& node : nodes) {
        const auto neighbours = graph.GetNeighbours(node);
        const auto touchesNode = [&](const auto& network) {
            return std::ranges::find_first_of(network, neighbours) != network.end();
        };

        const auto home = std::ranges::find_if(networks, touchesNode);
        if (home == networks.end()) {
            networks.push_back({node});
            continue;
        }
        home->push_back(node);
        // Runs backwards because erasing returns the position after the gap, from which the loop
        // steps back; `home` stays valid as it lies before whatever is erased.
        for (auto other = networks.end() - 1; other != home; --other) {
            if (touchesNode(*other)) {
                Append(*home, *other);
                other = networks.erase(other);
            }
        }
    }
    return networks;
}

std::vector<std::string> GetLargestNetwork(const QVTGraph& graph) {
    if (graph.NodeCount() < 2)
        return {};
    const auto networks = GetAllNetworks(graph, graph.GetAllNodes());
    // Of equally large networks the first wins.
    return *std::ranges::max_element(networks, {}, [](const auto& network) { return network.size(); });
}

// A track is listed at both its nodes, so a free one comes twice.
EdgeList GetFreeEdges(const QVTGraph& graph) {
    EdgeList free;
    for (const EdgeList& edges : graph.NodeToEdges())
        std::ranges::copy_if(edges, std::back_inserter(free), &BoardRoute::IsFree);
    return free;
}

} // namespace Corvanta::QVTGraphUtils
