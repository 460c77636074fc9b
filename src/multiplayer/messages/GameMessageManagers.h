#pragma once

#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/client/JsonSerializerSettingsProvider.h"
#include "multiplayer/messages/IGameMessageManager.h"

namespace Corvanta {

namespace NetworkGameEventExtensions {

/// Throws `Json::Exception` unless the event holds one of the game's commands.
GameEventData ToGameEventData(const NetworkGameEvent& event, const Json::Options& options);

} // namespace NetworkGameEventExtensions

/// Turns moves into the service's records and back, in the payload options that the provider holds then.
class GameMessageManagerBase : public IGameMessageManager, public TaskOwner {
public:
    Task<> SendGameCommandAsync(GameEventData gameEvent) override;
    Task<> SendGameCommandForAnotherPlayerAsync(std::string submitterUserId,
                                                GameEventData gameEvent) override;
    Task<std::vector<GameEventData>> GetEvents(std::string gameId) override;

protected:
    GameMessageManagerBase(Plexor::Client::IGameEventAdapter& adapter,
                           Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings);

private:
    NetworkGameEvent PrepareToSend(const GameEventData& move, std::string_view operation) const;
    void OnGameEventReceivedCB(const NetworkGameEvent& event);

    Plexor::Client::IGameEventAdapter& m_GameEventAdapter;
    Plexor::Client::Providers::IJsonSerializerSettingsProvider& m_JsonSerializerSettingsProvider;
};

class OnlineGameMessageManager : public GameMessageManagerBase {
public:
    OnlineGameMessageManager(Plexor::Client::IOnlineGameEventAdapter& adapter,
                             Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings)
        : GameMessageManagerBase(adapter, jsonSettings) {}
};

class OfflineGameMessageManager : public GameMessageManagerBase {
public:
    OfflineGameMessageManager(Plexor::Client::IOfflineGameEventAdapter& adapter,
                              Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings)
        : GameMessageManagerBase(adapter, jsonSettings), m_OfflineGameEventAdapter(adapter) {}

    /// Deletes a local game's stored moves. Harmless for an online game.
    void DeleteKeyPostGame(const std::string& gameId) { m_OfflineGameEventAdapter.OnGameEnd(gameId); }

private:
    Plexor::Client::IOfflineGameEventAdapter& m_OfflineGameEventAdapter;
};

} // namespace Corvanta
