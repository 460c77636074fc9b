#pragma once

#include "core/async/Task.h"
#include "engine/net/WebSocket.h"
#include "multiplayer/push/webgl/WebGLWebsocketBridge.h"

#include <deque>
#include <mutex>
#include <optional>

namespace Corvanta::Plexor::Client::Websocket::WebGL {

/// The push channel's socket in the browser edition, where the web page's script owns the socket. It serves
/// one connection: the channel makes a new one for every attempt. Texts that arrive wait in a queue that
/// the page may fill from any thread; a receive takes them in order, and those that came before a close
/// are delivered before it.
///
/// It is the push channel's own socket interface, `IWebSocket`, that it serves: a close is asked for and
/// not awaited there, so no close completion is kept, and a receive reads whole texts rather than filling a
/// buffer, so it cannot fail to take a text that the queue holds.
class WebGLWebsocketAdapter : public IWebSocket, public IWebGLWebsocketCallbacks, public TaskOwner {
public:
    WebGLWebsocketAdapter();
    ~WebGLWebsocketAdapter() override;

    WebSocketState State() const override { return m_State; }
    bool HasInstance() const { return m_InstanceId != kNoInstance; }

    /// Added once the page's socket exists; one given before that waits for it.
    void AddSubProtocol(const std::string& subprotocol);

    /// Gives up after `timeout` when the page never answers, and frees the page's socket then.
    Task<> Connect(std::string url, std::string subprotocol, TimeSpan timeout,
                   CancellationToken token = {}) override;
    void SendText(std::string_view text) override;
    Task<WebSocketMessage> Receive(CancellationToken token = {}) override;
    void Close(std::string_view reason) override;
    /// Frees the page's socket; its later callbacks find nobody.
    void Abort() override;
    void Dispose();

    void OnOpenedEventCB(int32_t instanceId) override;
    void OnMessageEventCB(std::string message) override;
    void OnErrorEventCB(std::string errorMessage) override;
    void OnCloseEventCB(int32_t closeCode) override;

private:
    static constexpr int32_t kNoInstance = -1;
    /// The close status of a goodbye; any other is a break.
    static constexpr int32_t kNormalClosure = 1000;

    std::optional<WebSocketMessage> TakeMessage();
    void FreeInstance();

    mutable std::mutex m_QueueMutex;
    std::deque<WebSocketMessage> m_ReceivedMessages;
    WebSocketState m_State = WebSocketState::None;
    int32_t m_InstanceId = kNoInstance;
    std::optional<std::string> m_CachedSubProtocol;
    std::optional<Promise<bool>> m_WebsocketConnectTcs;
    bool m_IsClosing = false;
    bool m_ProcessingIncomingMessage = false;
    std::string m_Error = "WebSocket is not in open state.";
};

/// Makes the browser edition's sockets.
class WebGLWebsocketFactory : public IWebSocketFactory {
public:
    std::unique_ptr<IWebSocket> Create() override { return std::make_unique<WebGLWebsocketAdapter>(); }
};

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
