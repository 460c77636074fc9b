#pragma once

#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/client/ILobbyAdapter.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"

namespace Corvanta::Plexor::Client {

namespace Internal {
class RequestHelper;
}

// These add nothing to the requests: no cache, no retries, no checks. Each has a request helper of its
// own, so cancelling one's requests leaves the other's running. The installer makes each helper from the
// connection settings, so the adapters take the helper rather than the settings, and the game-event adapter
// passes the socket's pushes straight on to its own events, with no callbacks between.

class OnlineLobbyAdapter : public IOnlineLobbyAdapter {
public:
    explicit OnlineLobbyAdapter(Internal::RequestHelper& requests) : m_RequestHelper(requests) {}

    CORVANTA_LOBBY_REQUESTS(CORVANTA_OVERRIDE_REQUEST)
    void CancelAllRequests() override;

private:
    Internal::RequestHelper& m_RequestHelper;
};

class OnlineGameEventAdapter : public IOnlineGameEventAdapter, public Tracked {
public:
    OnlineGameEventAdapter(Internal::RequestHelper& requests, IOnlineMultiplayerWebsocket& websocket);

    CORVANTA_GAME_REQUESTS(CORVANTA_OVERRIDE_REQUEST)
    void CancelAllRequests() override;

private:
    Internal::RequestHelper& m_RequestHelper;
};

} // namespace Corvanta::Plexor::Client
