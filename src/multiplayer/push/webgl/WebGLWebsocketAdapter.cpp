/*
 * Turns the page's callback-driven socket into one whose connect and receive can be awaited.
 * Connect creates an instance, registers it with the bridge and waits on a promise that the open,
 * error and close callbacks settle, unless a timeout or cancellation comes first. Incoming
 * messages go into a queue under a mutex, which Receive polls once a frame. m_State decides what
 * is allowed, since SendText and Close need Open, and m_Error holds the latest reason for Receive
 * to throw.
 */
#include "multiplayer/push/webgl/WebGLWebsocketAdapter.h"

#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Wait.h"
#include "multiplayer/client/PlexorLogger.h"
#include "multiplayer/push/webgl/WebGLNativeWebsocketCalls.h"
#include "multiplayer/push/webgl/WebGLWebsocketException.h"

#include <fmt/format.h>

namespace Corvanta::Plexor::Client::Websocket::WebGL {

using Calls = WebGLNativeWebsocketCalls;
using Codes = WebGLWebsocketException::ErrorCodes;

namespace {

/// The address as it may be logged: its query carries the connection's ticket.
std::string WithoutQuery(const std::string& url) {
    // "path?x=1" gives "path"; without a '?', find gives npos and substr keeps the whole address.
    return url.substr(0, url.find('?'));
}

// Gives null for a code not listed, such as 1006, and the caller then logs the number itself.
const char* CloseStatusName(int32_t code) {
    switch (code) {
    case 1000: return "NormalClosure";
    case 1001: return "EndpointUnavailable";
    case 1002: return "ProtocolError";
    case 1003: return "InvalidMessageType";
    case 1005: return "Empty";
    case 1007: return "InvalidPayloadData";
    case 1008: return "PolicyViolation";
    case 1009: return "MessageTooBig";
    case 1010: return "MandatoryExtension";
    case 1011: return "InternalServerError";
    default: return nullptr;
    }
}

} // namespace

WebGLWebsocketAdapter::WebGLWebsocketAdapter() {
    WebGLWebsocketBridge::Initialize();
}

WebGLWebsocketAdapter::~WebGLWebsocketAdapter() {
    Retire();
    // FreeInstance returns at once if the id has already been given up, as after Abort, so the
    // page is not asked to free it twice.
    if (m_State != WebSocketState::None)
        FreeInstance();
}

// Before there is an instance the subprotocol is only remembered, and Connect applies it later.
// There is room for one: a second call before connecting replaces the first.
void WebGLWebsocketAdapter::AddSubProtocol(const std::string& subprotocol) {
    PlexorLogger::Log(
        fmt::format("WebGLWebsocketAdapter: AddSubProtocol: Adding subprotocol: [{0}] for instance [{1}]",
                    subprotocol, m_InstanceId));
    if (!HasInstance()) {
        PlexorLogger::Log("WebGLWebsocketAdapter: AddSubProtocol: No instance found, caching for when the "
                          "instance is created");
        m_CachedSubProtocol = subprotocol;
        return;
    }
    if (const int32_t status = Calls::WebSocketAddSubProtocol(m_InstanceId, subprotocol); status < 0) {
        const auto failure = WebGLWebsocketException::FromErrorCode(status);
        Log::Warning(std::string("WebGLWebsocketAdapter: AddSubProtocol: Error from page script: [") +
                     failure.what() + "]");
        throw failure;
    }
}

Task<> WebGLWebsocketAdapter::Connect(std::string url, std::string subprotocol, TimeSpan timeout,
                                      CancellationToken token) {
    PlexorLogger::Log(
        fmt::format("WebGLWebsocketAdapter: ConnectAsync: ConnectionUri: [{0}] for instance [{1}]",
                    WithoutQuery(url), m_InstanceId));
    // The promise is tested too because Abort changes the state at once but leaves a waiting
    // Connect in place; a second Connect is refused until that one has finished.
    if (m_State == WebSocketState::Connecting || m_State == WebSocketState::Open || m_WebsocketConnectTcs) {
        Log::Warning(
            "WebGLWebsocketAdapter: ConnectAsync: Cannot open WebSocket as WebSocket is already in the "
            "OPEN or CONNECTING state");
        throw WebGLWebsocketException::FromErrorCode(
            Codes::WEBSOCKET_INSTANCE_ALREADY_CONNECTED_OR_CONNECTING);
    }
    if (!subprotocol.empty())
        AddSubProtocol(subprotocol);
    // A negative result is an error code, so it must be ruled out before it is stored as the
    // instance id.
    const int32_t created = Calls::CreateWebsocket(url);
    if (created < 0)
        throw WebGLWebsocketException::FromErrorCode(created);
    m_InstanceId = created;
    WebGLWebsocketBridge::AddInstance(m_InstanceId, *this);
    // The cache is emptied before the call, and the id is already set, so AddSubProtocol now goes
    // to the page instead of caching again.
    if (const auto cached = std::exchange(m_CachedSubProtocol, std::nullopt))
        AddSubProtocol(*cached);

    // Must be set before the page is told to connect, because OnOpenedEventCB ignores an opening
    // in any other state.
    m_State = WebSocketState::Connecting;
    // The local shares its outcome with the member, so the result can still be read here after an
    // error or close callback has taken the member away.
    const Promise<bool> connected;
    m_WebsocketConnectTcs = connected;
    // Runs on every way out, failures included; a promise left behind would make the next Connect
    // refuse.
    const ScopeExit forget([this] { m_WebsocketConnectTcs.reset(); });
    token.OnCancelled(WhileAlive(this, [connected] {
        Log::Warning("WebGLWebsocketAdapter: ConnectAsync: Cancellation requested");
        if (connected.IsDone())
            Log::Warning("WebGLWebsocketAdapter: ConnectAsync: Could not cancel TaskCompletionSource");
        connected.SetCancelled();
    }));
    if (const int32_t status = Calls::WebSocketConnect(m_InstanceId); status < 0) {
        const auto failure = WebGLWebsocketException::FromErrorCode(status);
        Log::Warning(std::string("WebGLWebsocketAdapter: ConnectAsync: Error from page script: [") +
                     failure.what() + "]");
        if (connected.IsDone())
            Log::Warning(
                "WebGLWebsocketAdapter: ConnectAsync: Failed to set exception on TaskCompletionSource");
        connected.SetException(failure);
        // Aborted makes OnCloseEventCB ignore a close reported for this failed attempt.
        m_State = WebSocketState::Aborted;
        FreeInstance();
        throw failure;
    }

    // A page that never answers must not keep the channel waiting: it gives up as any socket does.
    const CancellationSource timer;
    // Ends the delay when Connect finishes early, so that it does not run on for the rest of the
    // timeout.
    const ScopeExit stopTimer([&] { timer.Cancel(); });
    co_await WhenAny(connected.GetTask(), Delay(timeout, timer.Token()));
    const Task<bool> outcome = connected.GetTask();
    // Neither an answer nor a cancellation has settled the promise, so the delay won. Settling it
    // here gives the code below one kind of failure to handle.
    if (!outcome.IsDone())
        connected.SetException(WebGLWebsocketException("The connection timed out"));
    if (!outcome.IsSucceeded()) {
        m_State = WebSocketState::Aborted;
        FreeInstance();
        // A requested cancellation is reported as such; otherwise the caller gets the stored
        // failure, be it the timeout or the page's error.
        token.ThrowIfCancellationRequested();
        std::rethrow_exception(outcome.Exception());
    }
}

// Throws on empty text before it looks at the state, and on any negative status from the page. A
// failed send leaves m_State as it was.
void WebGLWebsocketAdapter::SendText(std::string_view text) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketAdapter: SendAsync for instance [{0}]", m_InstanceId));
    if (text.empty()) {
        Log::Warning("WebGLWebsocketAdapter: SendAsync: Data byte[] is null or empty");
        throw WebGLWebsocketException("Data byte[] is null or empty");
    }
    if (m_State != WebSocketState::Open)
        throw WebGLWebsocketException::FromErrorCode(Codes::WEBSOCKET_INSTANCE_NOT_OPEN);
    if (const int32_t status = Calls::WebSocketSendText(m_InstanceId, std::string(text)); status < 0) {
        const auto failure = WebGLWebsocketException::FromErrorCode(status);
        Log::Warning(std::string("WebGLWebsocketAdapter: SendAsync: Error from page script: [") +
                     failure.what() + "]");
        throw failure;
    }
}

// Never waits: an empty queue gives nullopt. The lock is the one under which the callbacks add
// messages.
std::optional<WebSocketMessage> WebGLWebsocketAdapter::TakeMessage() {
    const std::lock_guard lock(m_QueueMutex);
    if (m_ReceivedMessages.empty())
        return std::nullopt;
    WebSocketMessage message = std::move(m_ReceivedMessages.front());
    m_ReceivedMessages.pop_front();
    return message;
}

// Only one call may wait at a time. With "a", "b" and a close marker queued, three calls return
// them in that order, and a fourth throws because the state is no longer Open.
Task<WebSocketMessage> WebGLWebsocketAdapter::Receive(CancellationToken token) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketAdapter: ReceiveAsync for instance [{0}]", m_InstanceId));
    if (m_ProcessingIncomingMessage) {
        Log::Warning("WebGLWebsocketAdapter: ReceiveAsync: Already waiting for a new message");
        throw WebGLWebsocketException("Already receiving a message");
    }
    m_ProcessingIncomingMessage = true;
    const ScopeExit done([this] { m_ProcessingIncomingMessage = false; });
    // What came before a close or a break is still delivered; only then does the socket say it is over.
    for (;;) {
        // Looked at before the state and the token, so a queued message is handed over even when
        // the socket has closed or cancellation was requested.
        if (auto message = TakeMessage())
            co_return std::move(*message);
        if (m_State != WebSocketState::Open) {
            Log::Warning(
                fmt::format("WebGLWebsocketAdapter: ReceiveAsync: Cannot receive messages WebSocket is not "
                            "in the OPEN state, but in the state [{0}]",
                            ToString(m_State)));
            throw WebGLWebsocketException(m_Error);
        }
        if (token.IsCancellationRequested()) {
            Log::Info("WebGLWebsocketAdapter: ReceiveAsync: Cancellation requested");
            token.ThrowIfCancellationRequested();
        }
        // Gives control back until the next frame, when queue, state and token are checked afresh.
        co_await NextFrame();
    }
}

// Only asks for the close. The state stays Open until OnCloseEventCB runs, so Receive can go on
// collecting messages meanwhile.
void WebGLWebsocketAdapter::Close(std::string_view reason) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketAdapter: CloseAsync for instance [{0}]", m_InstanceId));
    if (m_State != WebSocketState::Open) {
        Log::Warning(
            fmt::format("WebGLWebsocketAdapter: CloseAsync: Cannot close WebSocket as WebSocket is not in "
                        "the OPEN state, but in the state [{0}]",
                        ToString(m_State)));
        throw WebGLWebsocketException::FromErrorCode(Codes::WEBSOCKET_INSTANCE_NOT_OPEN);
    }
    if (m_IsClosing) {
        Log::Warning("WebGLWebsocketAdapter: CloseAsync: Cannot close WebSocket as it's already closing");
        throw WebGLWebsocketException::FromErrorCode(Codes::WEBSOCKET_INSTANCE_ALREADY_CLOSING);
    }
    if (const int32_t status = Calls::WebSocketClose(m_InstanceId, kNormalClosure, std::string(reason));
        status < 0) {
        const auto failure = WebGLWebsocketException::FromErrorCode(status);
        Log::Warning(std::string("WebGLWebsocketAdapter: CloseAsync: Error from page script: [") +
                     failure.what() + "]");
        throw failure;
    }
    // Set only once the page has accepted, so a refused close can be tried again.
    m_IsClosing = true;
}

// Ends the socket without waiting for the page. Messages already queued can still be received;
// after them Receive throws the error set here.
void WebGLWebsocketAdapter::Abort() {
    PlexorLogger::Log(fmt::format("WebGLWebsocketAdapter: Abort for instance [{0}]", m_InstanceId));
    if (m_State == WebSocketState::None) {
        Log::Warning("WebGLWebsocketAdapter: Abort: Cannot abort as the Websocket has not been started");
        return;
    }
    m_State = WebSocketState::Aborted;
    m_Error = "The websocket was aborted";
    FreeInstance();
}

void WebGLWebsocketAdapter::Dispose() {
    PlexorLogger::Log("WebGLWebsocketAdapter: Dispose");
    Abort();
}

void WebGLWebsocketAdapter::FreeInstance() {
    if (!HasInstance())
        return;
    // The bridge drops the instance before the page frees it. The exchange clears the id before
    // the page is called, so a repeated call finds nothing to free.
    WebGLWebsocketBridge::HandleInstanceDestroy(m_InstanceId);
    Calls::WebSocketFree(std::exchange(m_InstanceId, kNoInstance));
}

void WebGLWebsocketAdapter::OnOpenedEventCB(int32_t instanceId) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketAdapter: OnOpenedEventCB: InstanceId: [{0}]", instanceId));
    // An opening that comes after an abort or a timeout must not bring the socket back to Open.
    if (m_State != WebSocketState::Connecting)
        return;
    m_State = WebSocketState::Open;
    if (m_WebsocketConnectTcs)
        m_WebsocketConnectTcs->SetResult(true);
}

void WebGLWebsocketAdapter::OnMessageEventCB(std::string message) {
    PlexorLogger::Log(std::string("WebGLWebsocketAdapter: OnMessageEventCB: Message: [") + message + "]");
    const std::lock_guard lock(m_QueueMutex);
    m_ReceivedMessages.push_back({WebSocketMessage::KindType::Text, std::move(message)});
}

// Leaves m_State alone. A pending Connect fails and sets Aborted itself; on an open socket only
// the error text changes, and Receive goes on until the state does.
void WebGLWebsocketAdapter::OnErrorEventCB(std::string errorMessage) {
    Log::Warning(fmt::format("WebGLWebsocketAdapter: OnErrorEventCB: Error message for instance [{0}]: [{1}]",
                             m_InstanceId, errorMessage));
    m_Error = errorMessage;
    // Taken out before it is settled, so a close event that follows finds no promise to settle
    // again.
    if (const auto pending = std::exchange(m_WebsocketConnectTcs, std::nullopt))
        pending->SetException(WebGLWebsocketException(errorMessage));
}

void WebGLWebsocketAdapter::OnCloseEventCB(int32_t closeCode) {
    if (const char* name = CloseStatusName(closeCode))
        PlexorLogger::Log(
            fmt::format("WebGLWebsocketAdapter: OnCloseEventCB: Closed with status: [{0}]", name));
    else
        PlexorLogger::Log(fmt::format(
            "WebGLWebsocketAdapter: OnCloseEventCB: Closed with unknown status: [{0}]", closeCode));
    // Keeps the Aborted state and the error that came with it.
    if (m_State == WebSocketState::Aborted)
        return;
    // Read before the state is overwritten, since only a socket that had opened gets a close
    // marker.
    const bool wasOpen = m_State == WebSocketState::Open;
    m_State = WebSocketState::Closed;
    // Code 1006 sets "The websocket broke with status 1006" and queues nothing, so Receive throws
    // it once the queue is empty. Code 1000 on an open socket queues a Close message instead.
    if (closeCode != kNormalClosure)
        m_Error = fmt::format("The websocket broke with status {0}", closeCode);
    // A goodbye ends the stream after what was already received; a break ends it with a failure.
    else if (wasOpen) {
        const std::lock_guard lock(m_QueueMutex);
        m_ReceivedMessages.push_back({WebSocketMessage::KindType::Close, ""});
    }
    // A close while still connecting, even a normal one, fails the waiting Connect.
    if (const auto pending = std::exchange(m_WebsocketConnectTcs, std::nullopt))
        pending->SetException(WebGLWebsocketException(m_Error));
}

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
