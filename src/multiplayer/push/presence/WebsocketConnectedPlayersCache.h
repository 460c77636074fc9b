#pragma once

#include "core/data/StringMap.h"
#include "multiplayer/push/WebsocketEvents.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Who is connected to each game, as the service last said.
class WebsocketConnectedPlayersCache : public Tracked {
public:
    explicit WebsocketConnectedPlayersCache(WebsocketEvents& events);

    /// With the game's id and its connected user ids.
    Event<const std::string&, const std::vector<std::string>&> OnCacheUpdated;

    std::vector<std::string> GetConnectedPlayersForGameId(const std::string& gameId) const;

private:
    void OnConnectionUpdated(const PlayersConnectionToGameUpdatedEvent& update);
    void Store(const std::string& gameId, const std::vector<std::string>& userIds);

    StringMap<std::vector<std::string>> m_ConnectedPlayers;
};

} // namespace Corvanta::Plexor::Client::Websocket
