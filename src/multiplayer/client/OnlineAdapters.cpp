#include "multiplayer/client/OnlineAdapters.h"

#include "multiplayer/client/RequestHelper.h"

namespace Corvanta::Plexor::Client {

#define FORWARD(Adapter, Method, Args)                                                                       \
    Task<Args::Result> Adapter::Method(Args args) {                                                          \
        return m_RequestHelper.SendRequestAsync(std::move(args));                                            \
    }
#define FORWARD_LOBBY_REQUEST(Method, Args) FORWARD(OnlineLobbyAdapter, Method, Args)
#define FORWARD_GAME_REQUEST(Method, Args) FORWARD(OnlineGameEventAdapter, Method, Args)

CORVANTA_LOBBY_REQUESTS(FORWARD_LOBBY_REQUEST)
CORVANTA_GAME_REQUESTS(FORWARD_GAME_REQUEST)

void OnlineLobbyAdapter::CancelAllRequests() {
    m_RequestHelper.CancelAllRequests();
}

OnlineGameEventAdapter::OnlineGameEventAdapter(Internal::RequestHelper& requests,
                                               IOnlineMultiplayerWebsocket& websocket)
    : m_RequestHelper(requests) {
    websocket.OnNetworkGameEventMessageReceived.Add(this, std::ref(OnGameEventReceived));
    websocket.OnLobbyInfoMessageReceived.Add(this, std::ref(OnLobbyInfoReceived));
}

void OnlineGameEventAdapter::CancelAllRequests() {
    m_RequestHelper.CancelAllRequests();
}

} // namespace Corvanta::Plexor::Client
