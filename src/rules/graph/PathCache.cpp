#include "rules/content/map/RouteData.h"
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

/// Both directions between two nodes share a key. It is built in the calling thread's own buffer, which
/// a lookup then needs no copy of: this runs for every path that the computer players ask for.
std::string_view KeyOf(std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                       const RouteIds& blocked) {
    thread_local std::string key;
    key.clear();
    QVTGraph::AppendEdgeId(key, nodeA, nodeB);
    const auto append = [](std::string_view label, const RouteIds& routeIds) {
        if (routeIds.empty())
            return;
        key += label;
        for (size_t i = 0; i < routeIds.size(); ++i)
            key.append(i == 0 ? "" : "_").append(routeIds[i]);
    };
    append("_taken_", taken);
    append("_blocked_", blocked);
    return key;
}

StringMap<NodePath>& PathsOf(AlgorithmType kind, std::string_view playerId) {
    auto& perPlayer = m_Cache.ShortestRouteCachePerPlayer;
    auto entry = perPlayer.find(playerId);
    if (entry == perPlayer.end())
        entry = perPlayer.try_emplace(std::string(playerId)).first;
    return entry->second.Of(kind);
}

/// Whether the path starts at the node, named as the graph names it.
bool StartsAt(const NodePath& path, std::string_view node) {
    thread_local std::string sanitised;
    sanitised.clear();
    RouteData::AppendSanitisedNodeName(sanitised, node);
    std::string_view name = sanitised;
    if (const size_t bar = name.find('|'); bar != 0 && bar != name.npos)
        name = name.substr(0, bar);
    return path.front() == name;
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

namespace Detail {

std::optional<NodePath> LookUpRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph,
                                    std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                                    const RouteIds& blocked, std::string_view& key) {
    // Graphs without a hash all differ, so they stay out even if the game's own hash has that value.
    if (graph.Hash == QVTGraph::kNoHash)
        return std::nullopt;

    key = KeyOf(nodeA, nodeB, taken, blocked);
    NodePath path;
    {
        const std::lock_guard lock(m_CacheMutex);
        const StringMap<NodePath>& paths = PathsOf(kind, playerId);
        const auto entry = paths.find(key);
        if (graph.Hash != m_Cache.Hash || entry == paths.end())
            return std::nullopt;
        path = entry->second;
    }

    // Both directions share a key, so a path stored from the other end is turned round: a search gives
    // its path from the node it was asked from, whichever direction filled the cache.
    if (!path.empty() && !StartsAt(path, nodeA))
        std::ranges::reverse(path);
    return path;
}

void KeepRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph, std::string_view key,
               const NodePath& path) {
    if (graph.Hash == QVTGraph::kNoHash)
        return;

    const std::lock_guard lock(m_CacheMutex);
    if (graph.Hash != m_Cache.Hash)
        return;
    StringMap<NodePath>& paths = PathsOf(kind, playerId);
    if (const auto entry = paths.find(key); entry != paths.end())
        entry->second = path;
    else
        paths.emplace(std::string(key), path);
}

} // namespace Detail

std::optional<NodePath> GetCachedRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph,
                                       std::string_view nodeA, std::string_view nodeB, const RouteIds& taken,
                                       const RouteIds& blocked) {
    std::string_view key;
    return Detail::LookUpRoute(kind, playerId, graph, nodeA, nodeB, taken, blocked, key);
}

void CacheRoute(AlgorithmType kind, std::string_view playerId, const QVTGraph& graph, std::string_view nodeA,
                std::string_view nodeB, const NodePath& path, const RouteIds& taken,
                const RouteIds& blocked) {
    if (graph.Hash != QVTGraph::kNoHash)
        Detail::KeepRoute(kind, playerId, graph, KeyOf(nodeA, nodeB, taken, blocked), path);
}

} // namespace Corvanta::QVTGraphUtils
