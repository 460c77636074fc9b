#pragma once

#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/net/WebSocket.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Owns the channel's current socket.
class WebsocketClientProvider {
public:
    static constexpr const char* WEB_PUB_SUB_PROTOCOL = "json.webpubsub.azure.v1";

    explicit WebsocketClientProvider(IWebSocketFactory& factory) : m_Factory(factory) {}

    IWebSocket& Get() { return m_WebSocket ? *m_WebSocket : CreateWebsocket(); }

    /// `None` while there is no socket yet.
    WebSocketState State() const { return m_WebSocket ? m_WebSocket->State() : WebSocketState::None; }

    /// Replaces the current one: a socket connects only once.
    IWebSocket& CreateWebsocket() {
        m_WebSocket = m_Factory.Create();
        return *m_WebSocket;
    }

    /// Only an open socket can say goodbye: one in any other state is torn down.
    void Close(std::string_view reason) {
        if (!m_WebSocket)
            return;
        if (const WebSocketState state = m_WebSocket->State(); state == WebSocketState::Open)
            return m_WebSocket->Close(reason);
        else
            Log::Warning(fmt::format(
                "WebsocketClientProvider: CloseAsync: Attempting to close a websocket in the [{0}] state",
                state));
        m_WebSocket->Abort();
    }

private:
    IWebSocketFactory& m_Factory;
    std::unique_ptr<IWebSocket> m_WebSocket;
};

} // namespace Corvanta::Plexor::Client::Websocket
