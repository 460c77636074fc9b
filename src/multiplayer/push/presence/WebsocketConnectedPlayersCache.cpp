/*
 * Keeps a list of connected user ids for each game and announces it after each store.
 * Single-player updates edit the stored list, lobby messages replace it whole, and leaving a group
 * empties it; all three end in Store.
 */
#include "multiplayer/push/presence/WebsocketConnectedPlayersCache.h"

#include "core/data/Lists.h"

namespace Corvanta::Plexor::Client::Websocket {

WebsocketConnectedPlayersCache::WebsocketConnectedPlayersCache(WebsocketEvents& events) {
    events.OnPlayersConnectionToGameUpdatedEvent.Add(this,
                                                     &WebsocketConnectedPlayersCache::OnConnectionUpdated);
    events.OnLobbyInfoMessageReceived.Add(
        this, [this](const LobbyInfo& lobby) { Store(lobby.GameId, lobby.ConnectedPlayers); });
    // The entry stays with an empty list, and listeners hear of it.
    events.OnGroupLeft.Add(this, [this](const std::string& gameId) { Store(gameId, {}); });
}

std::vector<std::string>
WebsocketConnectedPlayersCache::GetConnectedPlayersForGameId(const std::string& gameId) const {
    const auto found = m_ConnectedPlayers.find(gameId);
    return found == m_ConnectedPlayers.end() ? std::vector<std::string>() : found->second;
}

// Works on a copy. With [A, B], a repeated "B connected" adds nothing, yet Store still raises the
// event.
void WebsocketConnectedPlayersCache::OnConnectionUpdated(const PlayersConnectionToGameUpdatedEvent& update) {
    auto userIds = GetConnectedPlayersForGameId(update.GameId);
    if (!update.PlayerConnectedToGame)
        std::erase(userIds, update.UserId);
    else if (!Contains(userIds, update.UserId))
        userIds.push_back(update.UserId);
    Store(update.GameId, userIds);
}

void WebsocketConnectedPlayersCache::Store(const std::string& gameId,
                                           const std::vector<std::string>& userIds) {
    // Stored before the event, so a listener that asks the cache gets the new list.
    m_ConnectedPlayers[gameId] = userIds;
    OnCacheUpdated(gameId, userIds);
}

} // namespace Corvanta::Plexor::Client::Websocket
