#include "rules/graph/QVTGraphUtils.h"

#include <mutex>

namespace Corvanta::QVTGraphUtils {
namespace {

struct Cache {
    std::mutex Mutex;
    int Hash = 0;
    StringMap<NodePath> Paths;
};

Cache& SharedCache() {
    static Cache cache;
    return cache;
}

/// Both directions between two nodes share a key.
std::string KeyOf(AlgorithmType kind, std::string_view playerId, std::string_view nodeA,
                  std::string_view nodeB, const RouteIds& taken, const RouteIds& blocked) {
    std::string key = std::to_string(static_cast<int>(kind));
    key.append(playerId).append(":").append(QVTGraph::SanitizeEdgeId(nodeA, nodeB));
    for (const auto& [label, routeIds] : {std::pair("_taken", &taken), std::pair("_blocked", &blocked)}) {
        if (!routeIds->empty())
            key += label;
        for (const std::string& routeId : *routeIds)
            key.append("_").append(routeId);
    }
    return key;
}

} // namespace

void ClearCache(int hash) {
    Cache& cache = SharedCache();
    const std::lock_guard lock(cache.Mutex);
    if (std::exchange(cache.Hash, hash) != hash)
        cache.Paths.clear();
}

void ResetCache(int hash) {
    Cache& cache = SharedCache();
    const std::lock_guard lock(cache.Mutex);
    cache.Hash = hash;
    cache.Paths.clear();
}

std::optional<NodePath> GetCachedRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph,
                                       std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                                       const RouteIds& blocked) {
    // Graphs without a hash all differ, so they stay out even if the game's own hash has that value.
    if (graph.Hash == QVTGraph::kNoHash)
        return std::nullopt;

    const std::string key = KeyOf(kind, playerId, nodeA, nodeB, taken, blocked);
    Cache& cache = SharedCache();
    const std::lock_guard lock(cache.Mutex);
    const auto entry = cache.Paths.find(key);
    if (graph.Hash != cache.Hash || entry == cache.Paths.end())
        return std::nullopt;

    NodePath path = entry->second;
    if (!path.empty() && path.front() != QVTGraph::SanitizeNodeName(nodeA))
        std::ranges::reverse(path);
    return path;
}

void CacheRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph, std::string_view nodeA,
                std::string_view nodeB, const NodePath& path, const RouteIds& taken,
                const RouteIds& blocked) {
    if (graph.Hash == QVTGraph::kNoHash)
        return;

    std::string key = KeyOf(kind, playerId, nodeA, nodeB, taken, blocked);
    Cache& cache = SharedCache();
    const std::lock_guard lock(cache.Mutex);
    if (graph.Hash == cache.Hash)
        cache.Paths[std::move(key)] = path;
}

} // namespace Corvanta::QVTGraphUtils
