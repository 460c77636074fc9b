#pragma once

#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/messages/GameProgressTracker.h"
#include "multiplayer/offline/OfflineLobbyAdapter.h"

#include <map>

namespace Corvanta::Plexor::Client {

/// The local games' lobbies, kept in memory alone: a simulated game's store is thrown away when it ends,
/// and writing every lobby out as JSON after each turn cost a sixth of the run.
class SimulationLobbyAdapter : public OfflineLobbyAdapter {
public:
    SimulationLobbyAdapter() : OfflineLobbyAdapter(LobbyStorage::Keeping::InMemory) {}
};

/// Keeps events in memory and never refuses one: it numbers them in the order they come.
class SimulationGameEventAdapter : public IOfflineGameEventAdapter, public TaskOwner {
public:
    /// What the local push channel brings is raised again, as for any local game.
    explicit SimulationGameEventAdapter(IOfflineMultiplayerWebsocket& websocket);

    CORVANTA_GAME_REQUESTS(CORVANTA_OVERRIDE_REQUEST)

    void CancelAllRequests() override {}
    void ClearAllLocalEvents() override { m_GameEventStorage.clear(); }
    // A game that ends within a run asks to drop its events; refusing would abort the whole run.
    void OnGameEnd(const std::string& gameId) override { m_GameEventStorage.erase(gameId); }

private:
    GameEventResult Submit(NetworkGameEvent event, std::vector<NetworkGameEvent>& stored);

    std::map<std::string, std::vector<NetworkGameEvent>> m_GameEventStorage;
};

} // namespace Corvanta::Plexor::Client

namespace Corvanta {

/// Notes each seat's progress in the cached lobby only. A simulated game is never resumed, so sending every
/// turn's progress to the lobby store, and reading the whole lobby back from its answer, bought nothing.
class SimulationProgressTracker : public GameProgressTracker {
public:
    explicit SimulationProgressTracker(ILobbyManager& lobbyManager) : GameProgressTracker(lobbyManager) {}

private:
    void Send(const std::string&, const std::string&, const LobbyUserData&) override {}
};

} // namespace Corvanta
