#include "multiplayer/messages/GameMessageManagers.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Sorting.h"
#include "multiplayer/client/JsonSettings.h"
#include "rules/commands/CommandJson.h"

namespace Corvanta {
namespace {

NetworkGameEvent PrepareToSend(const GameEventData& move, std::string_view operation) {
    if (!move.GameCommand)
        throw std::invalid_argument("The game event holds no command");
    const NetworkGameEvent event{move.GameId, move.EventTime, move.UserId,
                                 CommandJson::Write(*move.GameCommand), move.EventId};
    Log::Info(fmt::format("{0}: {1}", operation, Json::Write(event, Plexor::Client::kPayloadJson)));
    return event;
}

} // namespace

GameEventData NetworkGameEventExtensions::ToGameEventData(const NetworkGameEvent& event) {
    return {event.GameId, event.UserId, event.TimestampUtc, CommandJson::Read(event.Data), event.EventId};
}

GameMessageManagerBase::GameMessageManagerBase(Plexor::Client::IGameEventAdapter& adapter)
    : m_GameEventAdapter(adapter) {
    adapter.OnGameEventReceived.Add(this, &GameMessageManagerBase::OnGameEventReceivedCB);
}

Task<> GameMessageManagerBase::SendGameCommandAsync(GameEventData gameEvent) {
    co_await m_GameEventAdapter.PlayerSubmitsGameEventAsync(
        {PrepareToSend(gameEvent, "SendGameCommandAsync")});
}

Task<> GameMessageManagerBase::SendGameCommandForAnotherPlayerAsync(std::string submitterUserId,
                                                                    GameEventData gameEvent) {
    co_await m_GameEventAdapter.PlayerSubmitsGameEventForAnotherPlayerAsync(
        {submitterUserId, PrepareToSend(gameEvent, "SendGameCommandForAnotherPlayerAsync")});
}

Task<std::vector<GameEventData>> GameMessageManagerBase::GetEvents(std::string gameId) {
    const auto reply = co_await m_GameEventAdapter.PlayerRequestsGameEventsAsync({gameId});
    auto events = Transform(reply.GameEvents, NetworkGameEventExtensions::ToGameEventData);
    StableSort(events, &GameEventData::EventId);
    co_return events;
}

void GameMessageManagerBase::OnGameEventReceivedCB(const NetworkGameEvent& event) {
    OnGameEventReceived(event.GameId, NetworkGameEventExtensions::ToGameEventData(event));
}

} // namespace Corvanta
