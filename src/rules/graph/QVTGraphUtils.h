#pragma once

#include "core/data/Lists.h"
#include "rules/graph/PathData.h"
#include "rules/graph/QVTGraph.h"

#include <array>
#include <optional>
#include <span>

namespace Corvanta {

struct DestinationCardRawData;

/// The node names along a path; empty when there is none.
using NodePath = std::vector<std::string>;
using RouteIds = std::vector<std::string>;

/// Two paths between the same cities that share no route.
using Mandala = std::array<PathData, 2>;

enum class AlgorithmType { Shortest, Tracks, Cities };

/// The path searches. Which of two equal paths wins is part of the rules: every device must agree.
///
/// A player id is a seat's name. Other seats' tracks are never used, unless the id is empty. `taken`
/// routes count as the player's own, and `blocked` ones are avoided. City names need not be sanitised.
namespace QVTGraphUtils {

/// By the fewest carriages, whether or not the player has laid them.
NodePath GetShortestPath(const QVTGraph& graph, std::string_view playerId, std::string_view nodeA,
                         std::string_view nodeB);

/// By the fewest routes still to claim, then by their carriages.
NodePath GetShortestPathByCities(const QVTGraph& graph, std::string_view playerId, std::string_view nodeA,
                                 std::string_view nodeB, const RouteIds& taken = {},
                                 const RouteIds& blocked = {});

/// The same, but the search advances by the fewest carriages still to lay.
NodePath GetShortestPathByTracks(const QVTGraph& graph, std::string_view playerId, std::string_view nodeA,
                                 std::string_view nodeB, const RouteIds& taken = {},
                                 const RouteIds& blocked = {});

NodePath GetShortestPathToCompleteTicket(const QVTGraph& graph, std::string_view playerId,
                                         const DestinationCardRawData& ticket, const RouteIds& taken = {},
                                         const RouteIds& blocked = {}, bool byCities = false);

/// The path to the last of the ticket's countries that can be reached, and that country's position.
/// With no path the position is 0, or -1 if this is no country ticket.
NodePath GetHighestScoringPathForCountryTicket(const QVTGraph& graph, std::string_view playerId,
                                               const DestinationCardRawData& ticket, int& countryIndex,
                                               const RouteIds& taken = {}, const RouteIds& blocked = {},
                                               bool byCities = false);

/// The nodes whose names begin with the country's.
std::vector<std::string> GetNodesForCountry(std::string_view country, const QVTGraph& graph);

// These two are exhaustive: run them on one player's routes, never on the board.
std::optional<Mandala> GetMandalaPath(const QVTGraph& graph, std::string_view nodeA, std::string_view nodeB);
NodePath GetLongestPath(const QVTGraph& graph);

/// A track between two nodes numbered from 0, as the route table numbers them.
struct NumberedLink {
    int NodeA, NodeB, Weight;
};

/// The weight of what `GetLongestPath` finds in a graph of these tracks, found by number: nothing is
/// allocated once the calling thread has searched as large a network before.
int GetLongestTrailWeight(int nodeCount, std::span<const NumberedLink> links);

bool DoPathsOverlap(const PathData& first, const PathData& second);

std::vector<std::vector<std::string>> GetAllNetworks(const QVTGraph& graph,
                                                     const std::vector<std::string>& nodes);
std::vector<std::string> GetLargestNetwork(const QVTGraph& graph);

/// Each one twice, once from either end.
EdgeList GetFreeEdges(const QVTGraph& graph);

/// Null, with no draw from the generator, when every track is owned.
const BoardRoute* GetRandomFreeEdge(auto& generator, const QVTGraph& graph) {
    const EdgeList free = GetFreeEdges(graph);
    return free.empty() ? nullptr : free[generator.Range(0, Count(free))];
}

// The shortest paths share one cache, for graphs whose hash is the cache's. Any thread may use it.

/// Empties it, unless it already has this hash.
void ClearCache(int hash);

/// Empties it whatever its hash. A new game must: all boards start with the same hash.
void ResetCache(int hash = 0);

std::optional<NodePath> GetCachedRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph,
                                       std::string_view nodeA, std::string_view nodeB,
                                       const RouteIds& taken = {}, const RouteIds& blocked = {});
void CacheRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph, std::string_view nodeA,
                std::string_view nodeB, const NodePath& path, const RouteIds& taken = {},
                const RouteIds& blocked = {});

namespace Detail {
/// `GetCachedRoute`, which also gives the key that it looked for. The key lies in the calling thread's
/// buffer, and holds until that thread next asks the cache.
std::optional<NodePath> LookUpRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph,
                                    std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                                    const RouteIds& blocked, std::string_view& key);
/// `CacheRoute` under that key.
void KeepRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph, std::string_view key,
               const NodePath& path);
} // namespace Detail

/// The cached path, or else what `search` finds, which is then cached: the key is built once for both.
/// `search` must not ask the cache.
NodePath GetCachedRouteOr(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph,
                          std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                          const RouteIds& blocked, const auto& search) {
    std::string_view key;
    if (auto cached = Detail::LookUpRoute(kind, playerId, graph, nodeA, nodeB, taken, blocked, key))
        return std::move(*cached);
    NodePath path = search();
    Detail::KeepRoute(kind, playerId, graph, key, path);
    return path;
}

} // namespace QVTGraphUtils

} // namespace Corvanta
