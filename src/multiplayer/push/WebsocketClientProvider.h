#pragma once

#include "engine/net/WebSocket.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Owns the channel's current socket.
class WebsocketClientProvider {
public:
    static constexpr const char* WEB_PUB_SUB_PROTOCOL = "json.webpubsub.azure.v1";

    explicit WebsocketClientProvider(IWebSocketFactory& factory) : m_Factory(factory) {}

    IWebSocket& Get() { return m_WebSocket ? *m_WebSocket : CreateWebsocket(); }

    /// Replaces the current one: a socket connects only once.
    IWebSocket& CreateWebsocket() {
        m_WebSocket = m_Factory.Create();
        return *m_WebSocket;
    }

    void Close(std::string_view reason) {
        if (m_WebSocket)
            m_WebSocket->Close(reason);
    }

private:
    IWebSocketFactory& m_Factory;
    std::unique_ptr<IWebSocket> m_WebSocket;
};

} // namespace Corvanta::Plexor::Client::Websocket
