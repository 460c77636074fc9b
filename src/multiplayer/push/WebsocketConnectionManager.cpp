#include "multiplayer/push/WebsocketConnectionManager.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "multiplayer/client/PlexorLogger.h"

namespace Corvanta::Plexor::Client::Websocket {
namespace {

const std::string kLogPrefix = "WebsocketConnection: ConnectToWebsocketAsync: ";

} // namespace

WebsocketConnectionManager::WebsocketConnectionManager(WebsocketConnectionUrlProvider& urlProvider,
                                                       WebsocketClientProvider& clientProvider,
                                                       WebsocketEvents& events,
                                                       WebsocketMessageProcessor& processor,
                                                       WebsocketGroupManager& groups)
    : m_WebsocketConnectionUrlProvider(urlProvider),
      m_WebsocketClientProvider(clientProvider),
      m_WebsocketEvents(events),
      m_WebsocketMessageProcessor(processor),
      m_WebsocketGroupManager(groups) {}

Task<> WebsocketConnectionManager::ConnectToWebsocketAsync(std::string userId) {
    if (m_WebsocketEvents.IsWebsocketConnected()) {
        Log::Info(kLogPrefix + "Websocket is already Open, returning");
        return CompletedTask();
    }
    if (userId.empty()) {
        Log::Warning(kLogPrefix + "UserId is null. Websocket may have internally been closed");
        return CompletedTask();
    }
    if (m_ConnectingToWebsocket.IsRunning())
        Log::Info(kLogPrefix + "Already attempting to connect to the WebSocket. Returning");
    else
        m_ConnectingToWebsocket = Attempt(std::move(userId));

    // However the attempt ends, even by a disconnection, the caller just finds out whether it is connected.
    const Promise<> ended;
    m_ConnectingToWebsocket.OnDone([ended] { ended.SetResult(); });
    return ended.GetTask();
}

void WebsocketConnectionManager::DisconnectFromWebsocket() {
    Stop();
    m_ConnectedUserId.clear();
    m_Pause = kShortestPause;
    ObserveWebsocketState();
}

void WebsocketConnectionManager::Dispose() {
    Stop();
    m_PreviousWebsocketState = WebSocketState::None;
}

void WebsocketConnectionManager::Stop() {
    if (m_WebsocketBeingProcessed.IsRunning())
        Log::Info("WebsocketConnection: ProcessWebsocket: Cancellation Requested");
    StopAllTasks();
    m_WebsocketConnectionUrlProvider.CancelAllRequests();
    m_CancellationTokenSource.Cancel();
    m_WebsocketClientProvider.Close("Normal Closure");
}

Task<> WebsocketConnectionManager::Attempt(std::string userId) {
    m_CancellationTokenSource = {};
    try {
        const std::string url = co_await m_WebsocketConnectionUrlProvider.GetWebsocketConnectionUrl(userId);
        Log::Info(kLogPrefix + "Connecting to websocket with UserId [" + userId + "]");
        if (m_WebsocketClientProvider.State() == WebSocketState::Closed)
            Log::Warning(kLogPrefix + "Websocket is closed, disposing and creating a new one");
        co_await m_WebsocketClientProvider.CreateWebsocket().Connect(
            url, WebsocketClientProvider::WEB_PUB_SUB_PROTOCOL, kRequestTimeout,
            m_CancellationTokenSource.Token());
    } catch (const std::exception&) {
        Log::Error(kLogPrefix + "Exception trying to establish websocket connection");
        PlexorLogger::LogException(std::current_exception());
        co_return;
    }
    m_ConnectedUserId = userId;
    m_WebsocketBeingProcessed = ProcessWebsocket();
    ObserveWebsocketState();
}

/// Lasts as long as one connection.
Task<> WebsocketConnectionManager::ProcessWebsocket() {
    const TimeSpan start = Clock::SinceStartup();
    bool isStillWanted = true;
    try {
        co_await ListenForMessages();
        // The service has said goodbye, but a game cannot go on without its pushes.
        isStillWanted = m_WebsocketGroupManager.HasGroups();
    } catch (const WebSocketException&) {
        PlexorLogger::LogException(std::current_exception());
    }

    // A connection that is lost as soon as it is made is no better than a failed attempt.
    if (Clock::SinceStartup() - start >= kLongestPause)
        m_Pause = kShortestPause;
    m_Reconnection.Stop();
    if (isStillWanted)
        m_Reconnection = Reconnect();

    // Nobody reads a socket that is still open after this, so it must not seem connected.
    if (m_WebsocketClientProvider.State() == WebSocketState::Open)
        m_WebsocketClientProvider.Get().Abort();
    ObserveWebsocketState();
}

/// Ends with a close frame, and throws at a break.
Task<> WebsocketConnectionManager::ListenForMessages() {
    for (WebSocketMessage message; message.Kind != WebSocketMessage::KindType::Close;) {
        co_await NextFrame();
        IWebSocket& socket = m_WebsocketClientProvider.Get();
        PlexorLogger::Log(
            fmt::format("WebsocketConnection: ProcessWebsocket: Websocket State [{0}]", socket.State()));
        message = co_await socket.Receive();
        m_WebsocketMessageProcessor.ProcessIncomingWebsocketMessage(message);
    }
}

Task<> WebsocketConnectionManager::Reconnect() {
    do {
        co_await Delay(std::exchange(m_Pause, std::min(m_Pause * 2, kLongestPause)));
        co_await ConnectToWebsocketAsync(m_ConnectedUserId);
    } while (!m_WebsocketEvents.IsWebsocketConnected());
}

void WebsocketConnectionManager::ObserveWebsocketState() {
    if (const WebSocketState current = m_WebsocketClientProvider.State(); current != m_PreviousWebsocketState)
        WebsocketStateChanged(std::exchange(m_PreviousWebsocketState, current), current);
}

void WebsocketConnectionManager::WebsocketStateChanged(WebSocketState previous, WebSocketState current) {
    Log::Info(
        fmt::format("WebsocketConnection: WebsocketStateChanged: Previous State: [{0}] Current State: [{1}]",
                    previous, current));
    if (current == WebSocketState::Open)
        m_WebsocketEvents.WebsocketConnected();
    else if (previous == WebSocketState::Open)
        m_WebsocketEvents.WebsocketDisconnected();
}

} // namespace Corvanta::Plexor::Client::Websocket
