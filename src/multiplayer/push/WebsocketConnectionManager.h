#pragma once

#include "core/Container.h"
#include "multiplayer/client/RequestHelper.h"
#include "multiplayer/push/WebsocketConnectionUrlProvider.h"
#include "multiplayer/push/WebsocketGroupManager.h"
#include "multiplayer/push/WebsocketMessageProcessor.h"

namespace Corvanta::Plexor::Client::Websocket {

/// Opens the socket, reads one message a frame from it, and opens another when it is lost. A first
/// attempt that fails is not repeated: whoever asked for it sees that and decides.
class WebsocketConnectionManager : public TaskOwner, public IDisposable {
public:
    /// Between attempts to reconnect. Without a pause a service that is down, or a network that is gone,
    /// would be asked again as fast as each refusal comes back.
    static constexpr TimeSpan kShortestPause = TimeSpan::FromSeconds(0.25),
                              kLongestPause = TimeSpan::FromSeconds(5);

    WebsocketConnectionManager(WebsocketConnectionUrlProvider& urlProvider,
                               WebsocketClientProvider& clientProvider, WebsocketEvents& events,
                               WebsocketMessageProcessor& processor, WebsocketGroupManager& groups);

    Task<> ConnectToWebsocketAsync(std::string userId);
    void DisconnectFromWebsocket();
    void Dispose() override;

    const std::string& ConnectedUserId() const { return m_ConnectedUserId; }

private:
    void Stop();
    Task<> Attempt(std::string userId);
    Task<> ProcessWebsocket();
    Task<> ListenForMessages();
    Task<> Reconnect();

    /// Reports the socket's state if it differs from what was seen last: leaving `Open` is a
    /// disconnection, and reaching it a connection.
    void ObserveWebsocketState();
    void WebsocketStateChanged(WebSocketState previous, WebSocketState current);

    WebsocketConnectionUrlProvider& m_WebsocketConnectionUrlProvider;
    WebsocketClientProvider& m_WebsocketClientProvider;
    WebsocketEvents& m_WebsocketEvents;
    WebsocketMessageProcessor& m_WebsocketMessageProcessor;
    WebsocketGroupManager& m_WebsocketGroupManager;

    std::string m_ConnectedUserId;
    CancellationSource m_CancellationTokenSource; ///< Of the latest attempt.
    Task<> m_ConnectingToWebsocket;               ///< The attempt under way, if any.
    Task<> m_Reconnection;
    Task<> m_WebsocketBeingProcessed;  ///< Reads the current connection, and ends with it.
    TimeSpan m_Pause = kShortestPause; ///< Before the next attempt to reconnect.
    WebSocketState m_PreviousWebsocketState = WebSocketState::None;
};

} // namespace Corvanta::Plexor::Client::Websocket
