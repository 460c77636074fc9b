#pragma once

#include "multiplayer/client/ServiceRequests.h"

namespace Corvanta::Plexor::Client::Internal {
class RequestHelper;
}

namespace Corvanta::Plexor::Client::Websocket {

/// Asks the service where this player's socket is to connect. The address holds a credential, so it is
/// never logged.
class WebsocketConnectionUrlProvider : public Internal::IWebsocketRequests, public TaskOwner {
public:
    explicit WebsocketConnectionUrlProvider(Internal::RequestHelper& requests) : m_RequestHelper(requests) {}

    Task<std::string> GetWebsocketConnectionUrl(std::string userId);

    CORVANTA_WEBSOCKET_REQUESTS(CORVANTA_OVERRIDE_REQUEST)
    void CancelAllRequests() override;

private:
    Internal::RequestHelper& m_RequestHelper;
};

} // namespace Corvanta::Plexor::Client::Websocket
