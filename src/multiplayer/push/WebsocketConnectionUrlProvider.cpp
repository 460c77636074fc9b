#include "multiplayer/push/WebsocketConnectionUrlProvider.h"

#include "multiplayer/client/RequestHelper.h"

namespace Corvanta::Plexor::Client::Websocket {

Task<std::string> WebsocketConnectionUrlProvider::GetWebsocketConnectionUrl(std::string userId) {
    co_return (co_await PlayerRequestsWebsocketConnectionAsync({userId})).ConnectionUrl;
}

Task<PlayerRequestsWebsocketConnectionResult>
WebsocketConnectionUrlProvider::PlayerRequestsWebsocketConnectionAsync(
    PlayerRequestsWebsocketConnectionArgs args) {
    return m_RequestHelper.SendRequestAsync(std::move(args));
}

void WebsocketConnectionUrlProvider::CancelAllRequests() {
    m_RequestHelper.CancelAllRequests();
}

} // namespace Corvanta::Plexor::Client::Websocket
