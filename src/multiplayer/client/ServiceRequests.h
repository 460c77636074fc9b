#pragma once

#include "core/async/Task.h"
#include "multiplayer/records/service/PlexorException.h"
#include "multiplayer/records/service/Requests.h"

// The operations of the multiplayer service, as tables of (method, argument record). Each method is
//     Task<Args::Result> Method(Args args);
// and its task fails with a `PlexorException` if the service refuses.

#define CORVANTA_LOBBY_REQUESTS(ROW)                                                                         \
    ROW(PlayerAuthenticatesAsync, PlayerAuthenticatesArgs)                                                   \
    ROW(PlayerCreatesLobbyAsync, PlayerCreatesLobbyArgs)                                                     \
    ROW(PlayerRequestsLobbyByRoomCodeAsync, PlayerRequestsLobbyByRoomCodeArgs)                               \
    ROW(PlayerRequestsLobbyAsync, PlayerRequestsLobbyArgs)                                                   \
    ROW(PlayerRequestsLobbiesAsync, PlayerRequestsLobbiesArgs)                                               \
    ROW(PlayerRequestsInviteOnlyLobbiesAsync, PlayerRequestsInviteOnlyLobbiesArgs)                           \
    ROW(PlayerRequestsPublicLobbiesAsync, PlayerRequestsPublicLobbiesArgs)                                   \
    ROW(PlayerRequestsInProgressLobbiesAsync, PlayerRequestsInProgressLobbiesArgs)                           \
    ROW(PlayerRequestsAllTheirOnlineLobbiesAsync, PlayerRequestsAllTheirOnlineLobbiesArgs)                   \
    ROW(PlayerJoinsLobbyAsync, PlayerJoinsLobbyArgs)                                                         \
    ROW(PlayerJoinsLobbyByRoomCodeAsync, PlayerJoinsLobbyByRoomCodeArgs)                                     \
    ROW(PlayerUpdatesLobbyDataAsync, PlayerUpdatesLobbyDataArgs)                                             \
    ROW(PlayerUpdatesUserDataAsync, PlayerUpdatesUserDataArgs)                                               \
    ROW(PlayerUpdatesAllUserDataAsync, PlayerUpdatesAllUserDataArgs)                                         \
    ROW(PlayerStartsGameAsync, PlayerStartsGameArgs)                                                         \
    ROW(PlayerLeavesLobbyAsync, PlayerLeavesLobbyArgs)                                                       \
    ROW(PlayerLeavesGameAndReplaceWithAiAsync, PlayerLeavesGameAndReplaceWithAiArgs)                         \
    ROW(PlayerFinishesGameAsync, PlayerFinishesGameArgs)                                                     \
    ROW(PlayerConnectsToGameAsync, PlayerConnectsToGameArgs)                                                 \
    ROW(PlayerDisconnectsFromGameAsync, PlayerDisconnectsFromGameArgs)                                       \
    ROW(PlayerRequestsListOfConnectedPlayersAsync, PlayerRequestsListOfConnectedPlayersArgs)

#define CORVANTA_GAME_REQUESTS(ROW)                                                                          \
    ROW(PlayerRequestsGameEventsAsync, PlayerRequestsGameEventsArgs)                                         \
    ROW(PlayerSubmitsGameEventAsync, PlayerSubmitsGameEventArgs)                                             \
    ROW(PlayerSubmitsGameEventForAnotherPlayerAsync, PlayerSubmitsGameEventForAnotherPlayerArgs)             \
    ROW(PlayerSubmitsSuspectEventAsync, PlayerSubmitsSuspectEventArgs)

#define CORVANTA_WEBSOCKET_REQUESTS(ROW)                                                                     \
    ROW(PlayerRequestsWebsocketConnectionAsync, PlayerRequestsWebsocketConnectionArgs)

#define CORVANTA_DECLARE_REQUEST(Method, Args) virtual Task<Args::Result> Method(Args args) = 0;
#define CORVANTA_OVERRIDE_REQUEST(Method, Args) Task<Args::Result> Method(Args args) override;

namespace Corvanta::Plexor::Client {

using namespace Values::Game;
using namespace Values::Lobby;
using namespace Values::Websocket;

class ICancelRequests {
public:
    virtual ~ICancelRequests() = default;

    /// Ends this object's requests in flight as cancelled. Later ones go out as usual.
    virtual void CancelAllRequests() = 0;
};

namespace Internal {

class ILobbyRequests : public ICancelRequests {
public:
    CORVANTA_LOBBY_REQUESTS(CORVANTA_DECLARE_REQUEST)
};

class IGameRequests : public ICancelRequests {
public:
    CORVANTA_GAME_REQUESTS(CORVANTA_DECLARE_REQUEST)
};

class IWebsocketRequests : public ICancelRequests {
public:
    CORVANTA_WEBSOCKET_REQUESTS(CORVANTA_DECLARE_REQUEST)
};

} // namespace Internal

} // namespace Corvanta::Plexor::Client
