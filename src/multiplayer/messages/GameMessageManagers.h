#pragma once

#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/messages/IGameMessageManager.h"

namespace Corvanta {

namespace NetworkGameEventExtensions {

/// Throws `Json::Exception` unless the event holds one of the game's commands.
GameEventData ToGameEventData(const NetworkGameEvent& event);

} // namespace NetworkGameEventExtensions

/// Turns moves into the service's records and back.
class GameMessageManagerBase : public IGameMessageManager, public TaskOwner {
public:
    Task<> SendGameCommandAsync(GameEventData gameEvent) override;
    Task<> SendGameCommandForAnotherPlayerAsync(std::string submitterUserId,
                                                GameEventData gameEvent) override;
    Task<std::vector<GameEventData>> GetEvents(std::string gameId) override;

protected:
    explicit GameMessageManagerBase(Plexor::Client::IGameEventAdapter& adapter);

private:
    void OnGameEventReceivedCB(const NetworkGameEvent& event);

    Plexor::Client::IGameEventAdapter& m_GameEventAdapter;
};

class OnlineGameMessageManager : public GameMessageManagerBase {
public:
    explicit OnlineGameMessageManager(Plexor::Client::IOnlineGameEventAdapter& adapter)
        : GameMessageManagerBase(adapter) {}
};

class OfflineGameMessageManager : public GameMessageManagerBase {
public:
    explicit OfflineGameMessageManager(Plexor::Client::IOfflineGameEventAdapter& adapter)
        : GameMessageManagerBase(adapter), m_OfflineGameEventAdapter(adapter) {}

    /// Deletes a local game's stored moves. Harmless for an online game.
    void DeleteKeyPostGame(const std::string& gameId) { m_OfflineGameEventAdapter.OnGameEnd(gameId); }

private:
    Plexor::Client::IOfflineGameEventAdapter& m_OfflineGameEventAdapter;
};

} // namespace Corvanta
