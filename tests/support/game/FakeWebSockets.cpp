/*
 * Plays the server's side of a websocket in memory. What the client sends is recorded in the
 * factory and may be acknowledged at once through the socket's inbox, from which `Receive` takes
 * messages in order. The factory's own calls act on the latest socket, so `Create` must have run
 * first and that socket must still be alive.
 */
#include "support/game/FakeWebSockets.h"

#include "core/time/Clock.h"

#include <deque>

namespace Corvanta {

class FakeWebSockets::Socket : public IWebSocket, public TaskOwner {
public:
    explicit Socket(FakeWebSockets& farEnd) : m_FarEnd(farEnd) {}

    WebSocketState State() const override { return m_State; }

    Task<> Connect(std::string, std::string, TimeSpan, CancellationToken token) override {
        // Noted before the outcome is known, so refused and cancelled attempts count too.
        m_FarEnd.ConnectTimes.push_back(Clock::SinceStartup());
        co_await Delay({}, token);
        m_State = m_FarEnd.IsAccepting ? WebSocketState::Open : WebSocketState::Aborted;
        RequireOpen();
    }

    void SendText(std::string_view text) override {
        RequireOpen();
        auto& message = m_FarEnd.Sent.emplace_back(Json::Read<Json::Object>(text));
        if (m_FarEnd.AckWith)
            m_FarEnd.Push(Json::Serialize(Json::Object{
                {"type", "ack"}, {"ackId", message.at("ackId")}, {"success", *m_FarEnd.AckWith}}));
    }

    Task<WebSocketMessage> Receive(CancellationToken token) override {
        co_await WaitUntil(this, [this] { return !Inbox.empty() || m_State != WebSocketState::Open; }, token);
        // Messages that arrived before the socket closed are still delivered: after a push and a
        // close, the calls give the text, then the close message, then throw. `Abort` queues
        // nothing, so an empty inbox throws at once.
        if (Inbox.empty())
            RequireOpen();
        const WebSocketMessage message = Inbox.front();
        Inbox.pop_front();
        co_return message;
    }

    void Close(std::string_view reason) override {
        m_State = WebSocketState::Closed;
        Inbox.push_back({WebSocketMessage::KindType::Close, std::string(reason)});
    }

    void Abort() override { m_State = WebSocketState::Aborted; }

    std::deque<WebSocketMessage> Inbox;

private:
    void RequireOpen() const {
        if (m_State != WebSocketState::Open)
            throw WebSocketException("The websocket is not open");
    }

    FakeWebSockets& m_FarEnd;
    WebSocketState m_State = WebSocketState::None;
};

void FakeWebSockets::Push(std::string text) {
    m_Latest->Inbox.push_back({.Data = std::move(text)});
}

void FakeWebSockets::CloseFromServer() {
    m_Latest->Close("Goodbye");
}

void FakeWebSockets::Break() {
    m_Latest->Abort();
}

std::unique_ptr<IWebSocket> FakeWebSockets::Create() {
    auto socket = std::make_unique<Socket>(*this);
    // Only watched here; the caller owns the socket.
    m_Latest = socket.get();
    return socket;
}

} // namespace Corvanta
