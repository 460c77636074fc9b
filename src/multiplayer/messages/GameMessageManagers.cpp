/*
 * Carries moves between the game and an event adapter. An outgoing move has its command written as
 * JSON, is logged and is then submitted; a stored or incoming record goes the other way through
 * ToGameEventData, and reaches the game as a list from GetEvents or through the
 * OnGameEventReceived event. The JSON options are fetched from the provider at each use and not
 * kept.
 */
#include "multiplayer/messages/GameMessageManagers.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Sorting.h"
#include "rules/commands/CommandJson.h"

namespace Corvanta {

GameEventData NetworkGameEventExtensions::ToGameEventData(const NetworkGameEvent& event,
                                                          const Json::Options& options) {
    return {event.GameId, event.UserId, event.TimestampUtc, CommandJson::Read(event.Data, options),
            event.EventId};
}

GameMessageManagerBase::GameMessageManagerBase(
    Plexor::Client::IGameEventAdapter& adapter,
    Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings)
    : m_GameEventAdapter(adapter), m_JsonSerializerSettingsProvider(jsonSettings) {
    adapter.OnGameEventReceived.Add(this, &GameMessageManagerBase::OnGameEventReceivedCB);
}

NetworkGameEvent GameMessageManagerBase::PrepareToSend(const GameEventData& move,
                                                       std::string_view operation) const {
    // Checked before the command is dereferenced below, and before anything is submitted.
    if (!move.GameCommand)
        throw std::invalid_argument("The game event holds no command");
    const Json::Options& json = m_JsonSerializerSettingsProvider.Get();
    // The values go in by position, and here the time comes before the user. GameEventData, as
    // filled in ToGameEventData, has the user first.
    const NetworkGameEvent event{move.GameId, move.EventTime, move.UserId,
                                 CommandJson::Write(*move.GameCommand, json), move.EventId};
    Log::Info(fmt::format("{0}: {1}", operation, Json::Write(event, json)));
    return event;
}

Task<> GameMessageManagerBase::SendGameCommandAsync(GameEventData gameEvent) {
    co_await m_GameEventAdapter.PlayerSubmitsGameEventAsync(
        {PrepareToSend(gameEvent, "SendGameCommandAsync")});
}

Task<> GameMessageManagerBase::SendGameCommandForAnotherPlayerAsync(std::string submitterUserId,
                                                                    GameEventData gameEvent) {
    // The submitter travels beside the event, whose UserId remains that of the move itself.
    co_await m_GameEventAdapter.PlayerSubmitsGameEventForAnotherPlayerAsync(
        {submitterUserId, PrepareToSend(gameEvent, "SendGameCommandForAnotherPlayerAsync")});
}

Task<std::vector<GameEventData>> GameMessageManagerBase::GetEvents(std::string gameId) {
    const auto reply = co_await m_GameEventAdapter.PlayerRequestsGameEventsAsync({gameId});
    const Json::Options& json = m_JsonSerializerSettingsProvider.Get();
    auto events = Transform(reply.GameEvents, [&](const NetworkGameEvent& event) {
        return NetworkGameEventExtensions::ToGameEventData(event, json);
    });
    // Records that come as 3, 1, 2 leave as 1, 2, 3; equal ids would keep the order of the reply.
    StableSort(events, &GameEventData::EventId);
    co_return events;
}

void GameMessageManagerBase::OnGameEventReceivedCB(const NetworkGameEvent& event) {
    OnGameEventReceived(event.GameId, NetworkGameEventExtensions::ToGameEventData(
                                          event, m_JsonSerializerSettingsProvider.Get()));
}

} // namespace Corvanta
