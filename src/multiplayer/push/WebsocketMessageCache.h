#pragma once

#include "core/data/StringMap.h"
#include "multiplayer/push/WebsocketEvents.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Every game event that was pushed during this run, so that one which arrives while its game is still
/// loading is not lost.
class WebsocketMessageCache : public Tracked {
public:
    explicit WebsocketMessageCache(WebsocketEvents& events) {
        events.OnNetworkGameEventMessageReceived.Add(
            this, [this](const NetworkGameEvent& event) { m_StoredEvents[event.GameId].push_back(event); });
    }

    /// In the order of arrival, repeats included.
    const std::vector<NetworkGameEvent>& GetCachedEventsForGame(const std::string& gameId) {
        return m_StoredEvents[gameId];
    }

    void ClearCacheForGame(const std::string& gameId) { m_StoredEvents.erase(gameId); }
    void ClearAllGames() { m_StoredEvents.clear(); }

private:
    StringMap<std::vector<NetworkGameEvent>> m_StoredEvents;
};

} // namespace Corvanta::Plexor::Client::Websocket
