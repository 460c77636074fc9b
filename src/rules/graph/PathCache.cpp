#include "core/data/Strings.h"
#include "rules/graph/QVTGraphUtils.h"

#include <mutex>

namespace Corvanta::QVTGraphUtils {
namespace {

/// The paths found for one player, a map for each kind of search.
struct ShortestRoutesCache {
    StringMap<NodePath> ShortestCache, ByCitiesCache, ByTracksCache;

    StringMap<NodePath>& Of(AlgorithmType kind) {
        switch (kind) {
        case AlgorithmType::Cities: return ByCitiesCache;
        case AlgorithmType::Tracks: return ByTracksCache;
        case AlgorithmType::Shortest: break;
        }
        return ShortestCache;
    }
};

struct Cache {
    int Hash = 0;
    StringMap<ShortestRoutesCache> ShortestRouteCachePerPlayer;
};

/// The game thread and the computer players' thread share it.
std::mutex m_CacheMutex;
Cache m_Cache;

/// Both directions between two nodes share a key.
std::string KeyOf(std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                  const RouteIds& blocked) {
    std::string key = QVTGraph::SanitizeEdgeId(nodeA, nodeB);
    if (!taken.empty())
        key += "_taken_" + Strings::Join(taken, "_");
    if (!blocked.empty())
        key += "_blocked_" + Strings::Join(blocked, "_");
    return key;
}

StringMap<NodePath>& PathsOf(AlgorithmType kind, std::string_view playerId) {
    return m_Cache.ShortestRouteCachePerPlayer[std::string(playerId)].Of(kind);
}

} // namespace

void ClearCache(int hash) {
    const std::lock_guard lock(m_CacheMutex);
    if (m_Cache.Hash != hash)
        m_Cache = {hash, {}};
}

void ResetCache(int hash) {
    const std::lock_guard lock(m_CacheMutex);
    m_Cache = {hash, {}};
}

std::optional<NodePath> GetCachedRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph,
                                       std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                                       const RouteIds& blocked) {
    // Graphs without a hash all differ, so they stay out even if the game's own hash has that value.
    if (graph.Hash == QVTGraph::kNoHash)
        return std::nullopt;

    const std::string key = KeyOf(nodeA, nodeB, taken, blocked);
    const std::lock_guard lock(m_CacheMutex);
    const StringMap<NodePath>& paths = PathsOf(kind, playerId);
    const auto entry = paths.find(key);
    if (graph.Hash != m_Cache.Hash || entry == paths.end())
        return std::nullopt;

    // Both directions share a key, so a path stored from the other end is turned round: a search gives
    // its path from the node it was asked from, whichever direction filled the cache.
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

    std::string key = KeyOf(nodeA, nodeB, taken, blocked);
    const std::lock_guard lock(m_CacheMutex);
    if (graph.Hash == m_Cache.Hash)
        PathsOf(kind, playerId)[std::move(key)] = path;
}

} // namespace Corvanta::QVTGraphUtils
