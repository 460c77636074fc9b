/*
 * Stands in for the event server of a local game. Submitted events are numbered, kept per game in
 * memory and raised to the listeners at once, while reading returns a copy of a game's list.
 */
#include "ai/simulation/SimulationAdapters.h"

#include "core/data/Lists.h"
#include "multiplayer/lobbies/ILobbyManager.h"

namespace Corvanta::Plexor::Client {

SimulationGameEventAdapter::SimulationGameEventAdapter(IOfflineMultiplayerWebsocket& websocket) {
    // Passed by reference, so that listeners added later are reached too.
    websocket.OnNetworkGameEventMessageReceived.Add(this, std::ref(OnGameEventReceived));
    websocket.OnLobbyInfoMessageReceived.Add(this, std::ref(OnLobbyInfoReceived));
}

Task<GameEventListResult>
SimulationGameEventAdapter::PlayerRequestsGameEventsAsync(PlayerRequestsGameEventsArgs args) {
    // A game without events gives an empty list, and looking it up adds no entry.
    co_return {m_GameEventStorage.contains(args.GameId) ? m_GameEventStorage.at(args.GameId)
                                                        : std::vector<NetworkGameEvent>()};
}

Task<GameEventResult>
SimulationGameEventAdapter::PlayerSubmitsGameEventAsync(PlayerSubmitsGameEventArgs args) {
    co_return Submit(args.GameEvent, m_GameEventStorage[args.GameEvent.GameId]);
}

Task<GameEventResult> SimulationGameEventAdapter::PlayerSubmitsGameEventForAnotherPlayerAsync(
    PlayerSubmitsGameEventForAnotherPlayerArgs args) {
    // The game must already have an entry; otherwise at throws.
    co_return Submit(args.GameEvent, m_GameEventStorage.at(args.GameEvent.GameId));
}

Task<EmptyResult> SimulationGameEventAdapter::PlayerSubmitsSuspectEventAsync(PlayerSubmitsSuspectEventArgs) {
    co_return {};
}

GameEventResult SimulationGameEventAdapter::Submit(NetworkGameEvent event,
                                                   std::vector<NetworkGameEvent>& stored) {
    // The number is the count before adding, so ids start at 0.
    event.UpdateEventId(Count(stored));
    // Stored before it is raised, so a listener that reads or submits finds it in place.
    stored.push_back(event);
    OnGameEventReceived(event);
    return {event};
}

} // namespace Corvanta::Plexor::Client
