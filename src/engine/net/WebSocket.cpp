/*
 * Wraps a Qt websocket so that tasks can wait for it. Qt's signals become actions posted to the
 * scheduler, which change the state or fill the inbox and then wake the waiters through a shared
 * promise. Connect and Receive wait for that promise and then look at the state or the inbox
 * again. The state only moves forward, from none through connecting and open to closed or aborted,
 * and actions that no longer fit it do nothing.
 */
#include "engine/net/WebSocket.h"

#include "core/ScopeExit.h"
#include "core/async/Scheduler.h"
#include "core/async/Wait.h"

#include <QNetworkRequest>
#include <QWebSocket>
#include <QWebSocketHandshakeOptions>
#include <deque>

namespace Corvanta {
namespace {

// In bytes, 16,777,216. It limits a message and a single frame alike, so a message of full size
// may come unsplit.
constexpr quint64 kMaxMessageSize = 16 << 20;

class WebSocket : public IWebSocket, public TaskOwner {
public:
    WebSocket() {
        m_Socket.setMaxAllowedIncomingMessageSize(kMaxMessageSize);
        m_Socket.setMaxAllowedIncomingFrameSize(kMaxMessageSize);
        QObject::connect(&m_Socket, &QWebSocket::connected, [this] { Notify([this] { OnConnected(); }); });
        QObject::connect(&m_Socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
            Deliver({WebSocketMessage::KindType::Text, text.toStdString()});
        });
        QObject::connect(&m_Socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            Deliver({WebSocketMessage::KindType::Binary, bytes.toStdString()});
        });
        // Qt tells a close frame from a break only by whether it closes the socket itself, before any error.
        QObject::connect(&m_Socket, &QWebSocket::aboutToClose, [this] {
            // The reason is copied at the signal, because the action runs later.
            Notify([this, reason = m_Socket.closeReason().toStdString()] { OnClosed(reason); });
        });
        // One break may raise both this and the disconnected signal. The action that runs second
        // finds the state already final and does nothing.
        QObject::connect(&m_Socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error),
                         [this] { NotifyBreak(); });
        QObject::connect(&m_Socket, &QWebSocket::disconnected, [this] { NotifyBreak(); });
    }

    ~WebSocket() override {
        Retire();
        // The socket is destroyed after this body has run, and what it signals then must not reach
        // this object.
        m_Socket.disconnect();
    }

    WebSocketState State() const override { return m_State; }

    Task<> Connect(std::string url, std::string subprotocol, TimeSpan timeout,
                   CancellationToken token) override {
        if (m_State != WebSocketState::None)
            throw std::logic_error("A websocket connects only once");
        m_State = WebSocketState::Connecting;
        QWebSocketHandshakeOptions options;
        if (!subprotocol.empty())
            options.setSubprotocols({QString::fromStdString(subprotocol)});
        m_Socket.open(QNetworkRequest(QUrl(QString::fromStdString(url))), options);

        const PendingWork pending;
        const CancellationSource timer;
        const ScopeExit stopTimer([&] { timer.Cancel(); });
        token.OnCancelled(WhileAlive(this, [this] { EndConnecting("The connection was cancelled"); }));
        co_await WhenAny(m_Changed.GetTask(), Delay(timeout, timer.Token()));
        // Has no effect when the wait ended by connecting or by a break, since the state has then
        // left Connecting. Otherwise it aborts, and the state is tested below.
        EndConnecting("The connection timed out");
        // Comes before the test of the state, so that a cancelled attempt ends as cancelled and
        // not as a failed connection.
        token.ThrowIfCancellationRequested();
        if (m_State == WebSocketState::Aborted)
            throw WebSocketException(m_Error);
    }

    void SendText(std::string_view text) override {
        if (m_State != WebSocketState::Open)
            throw WebSocketException("The websocket is not open");
        m_Socket.sendTextMessage(QString::fromUtf8(text));
        // Writes out what it can now instead of leaving it to the event loop's next turn.
        m_Socket.flush();
    }

    Task<WebSocketMessage> Receive(CancellationToken token) override {
        const Promise<> cancelled;
        // Needed only when there is something to wait for: a message already in the inbox is
        // returned even if the token is cancelled.
        if (m_Inbox.empty())
            token.OnCancelled([cancelled] { cancelled.SetResult(); });
        // A wake says only that something changed. After connecting, for instance, the inbox is
        // still empty, and the loop waits again on the new promise.
        while (m_Inbox.empty()) {
            if (m_State != WebSocketState::Open && m_State != WebSocketState::Connecting)
                throw WebSocketException(m_Error);
            co_await WhenAny(m_Changed.GetTask(), cancelled.GetTask());
            token.ThrowIfCancellationRequested();
        }
        auto message = std::move(m_Inbox.front());
        m_Inbox.pop_front();
        co_return message;
    }

    void Close(std::string_view reason) override {
        // An attempt still under way is aborted, and then no close message is queued, as OnClosed
        // acts only on an open socket.
        EndConnecting("The websocket was closed");
        m_Socket.close(QWebSocketProtocol::CloseCodeNormal, QString::fromUtf8(reason));
        // Does not wait for the server's answer. The notice that Qt's own signal posts later finds
        // the state already Closed, so the close message is queued once.
        OnClosed(std::string(reason));
    }

    void Abort() override { OnBroken("The websocket was aborted"); }

private:
    /// Qt's signals may come at any moment; the game hears of them at its place in the frame.
    void Notify(Action action) { Scheduler::Post(WhileAlive(this, std::move(action))); }

    void NotifyBreak() {
        Notify([this, error = m_Socket.errorString().toStdString()] { OnBroken(error); });
    }

    void Deliver(WebSocketMessage message) {
        Notify([this, message = std::move(message)] {
            // What is handled after a close or an abort is dropped, while messages already in the
            // inbox can still be received.
            if (m_State != WebSocketState::Open)
                return;
            m_Inbox.push_back(message);
            Wake();
        });
    }

    void OnConnected() {
        if (m_State != WebSocketState::Connecting)
            return;
        m_State = WebSocketState::Open;
        Wake();
    }

    void OnClosed(std::string reason) {
        if (m_State != WebSocketState::Open)
            return;
        m_State = WebSocketState::Closed;
        // Queued behind the earlier messages, so the reader comes to the close last.
        m_Inbox.push_back({WebSocketMessage::KindType::Close, std::move(reason)});
        Wake();
    }

    void OnBroken(std::string error) {
        if (m_State != WebSocketState::Open && m_State != WebSocketState::Connecting)
            return;
        m_State = WebSocketState::Aborted;
        m_Error = std::move(error);
        m_Socket.abort();
        Wake();
    }

    void EndConnecting(std::string error) {
        if (m_State == WebSocketState::Connecting)
            OnBroken(std::move(error));
    }

    // The new promise is in place before the old one is fulfilled, so a waiter that asks again
    // gets one that is still open.
    void Wake() { std::exchange(m_Changed, {}).SetResult(); }

    QWebSocket m_Socket;
    WebSocketState m_State = WebSocketState::None;
    // Also what Receive throws before connecting, or once the close message has been taken.
    std::string m_Error = "The websocket is not open";
    std::deque<WebSocketMessage> m_Inbox;
    Promise<> m_Changed;
};

class WebSocketFactory : public IWebSocketFactory {
public:
    std::unique_ptr<IWebSocket> Create() override { return std::make_unique<WebSocket>(); }
};

} // namespace

std::unique_ptr<IWebSocketFactory> CreateWebSocketFactory() {
    return std::make_unique<WebSocketFactory>();
}

} // namespace Corvanta
