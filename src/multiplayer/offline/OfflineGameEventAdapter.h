#pragma once

#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/offline/GameEventStorage.h"

namespace Corvanta::Plexor::Client {

/// Is to local games what the service is to online ones: the authority over event ids, and the keeper of
/// their moves. Every task has finished, and a move has been stored and raised, when the call returns.
class OfflineGameEventAdapter : public IOfflineGameEventAdapter, public TaskOwner {
public:
    explicit OfflineGameEventAdapter(IOfflineMultiplayerWebsocket& websocket);

    CORVANTA_GAME_REQUESTS(CORVANTA_OVERRIDE_REQUEST)
    void CancelAllRequests() override {}

    void ClearAllLocalEvents() override { m_GameEventStorage.DeleteAll(); }
    void ReloadStoredEvents() override { m_GameEventStorage.Reload(); }
    void OnGameEnd(const std::string& gameId) override { m_GameEventStorage.Delete(gameId); }

private:
    void Submit(const NetworkGameEvent& event);

    GameEventStorage m_GameEventStorage;
};

} // namespace Corvanta::Plexor::Client
