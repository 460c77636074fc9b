#pragma once

#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/net/WebSocket.h"
#include "multiplayer/push/webgl/WebGLWebsocketAdapter.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Owns the channel's current socket. In a browser page the page's script owns the sockets, so the channel
/// speaks through it.
class WebsocketClientProvider {
public:
    static constexpr const char* WEB_PUB_SUB_PROTOCOL = "json.webpubsub.azure.v1";

    explicit WebsocketClientProvider(IWebSocketFactory& factory) : m_Factory(factory) {}

    IWebSocket& Get() { return m_WebSocket ? *m_WebSocket : CreateWebsocket(); }

    /// `None` while there is no socket yet.
    WebSocketState State() const { return m_WebSocket ? m_WebSocket->State() : WebSocketState::None; }

    /// Replaces the current one: a socket connects only once.
    IWebSocket& CreateWebsocket() {
        m_WebSocket = PlatformChecker::IsWebGL() ? m_BrowserSockets.Create() : m_Factory.Create();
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
    WebGL::WebGLWebsocketFactory m_BrowserSockets;
    std::unique_ptr<IWebSocket> m_WebSocket;
};

} // namespace Corvanta::Plexor::Client::Websocket
