/*
 * Takes the service's part for local moves: Submit checks a move's id, stores the move and raises
 * it, and both kinds of submission go through it. What the socket raises is passed on through the
 * same events, so listeners need only this adapter.
 */
#include "multiplayer/offline/OfflineGameEventAdapter.h"

#include <algorithm>

namespace Corvanta::Plexor::Client {

OfflineGameEventAdapter::OfflineGameEventAdapter(IOfflineMultiplayerWebsocket& websocket) {
    // `std::ref` makes the socket call this adapter's own event and not a copy, so listeners added
    // later are reached too.
    websocket.OnNetworkGameEventMessageReceived.Add(this, std::ref(OnGameEventReceived));
    websocket.OnLobbyInfoMessageReceived.Add(this, std::ref(OnLobbyInfoReceived));
}

Task<GameEventListResult>
OfflineGameEventAdapter::PlayerRequestsGameEventsAsync(PlayerRequestsGameEventsArgs args) {
    co_return {m_GameEventStorage.Get(args.GameId)};
}

Task<GameEventResult> OfflineGameEventAdapter::PlayerSubmitsGameEventAsync(PlayerSubmitsGameEventArgs args) {
    Submit(args.GameEvent);
    co_return {args.GameEvent};
}

Task<GameEventResult> OfflineGameEventAdapter::PlayerSubmitsGameEventForAnotherPlayerAsync(
    PlayerSubmitsGameEventForAnotherPlayerArgs args) {
    // A move without a game id is handed back, neither stored nor raised.
    if (!args.GameEvent.GameId.empty())
        Submit(args.GameEvent);
    co_return {args.GameEvent};
}

Task<EmptyResult> OfflineGameEventAdapter::PlayerSubmitsSuspectEventAsync(PlayerSubmitsSuspectEventArgs) {
    co_return {};
}

void OfflineGameEventAdapter::Submit(const NetworkGameEvent& event) {
    // The greatest stored id, not the last one: a list that some other build wrote out of order must not
    // take an id for the second time.
    const auto& stored = m_GameEventStorage.Get(event.GameId);
    // With ids 4, 6, 5 stored, only 7 is accepted; going by the last one would let in a second 6.
    // A game's first move may have any id.
    if (!stored.empty() &&
        event.EventId != int64_t(std::ranges::max(stored, {}, &NetworkGameEvent::EventId).EventId) + 1)
        throw ConflictingGameEventIdException();
    // Stored first, so a listener that asks for the moves finds this one among them, and a failed
    // save raises nothing.
    m_GameEventStorage.Save(event);
    OnGameEventReceived(event);
}

} // namespace Corvanta::Plexor::Client
