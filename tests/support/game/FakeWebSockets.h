#pragma once

#include "core/async/Wait.h"
#include "core/data/Json.h"
#include "engine/net/WebSocket.h"

namespace Corvanta {

/// Makes websockets whose far end is the test. What it does to them, it does to the latest.
class FakeWebSockets : public IWebSocketFactory {
public:
    bool IsAccepting = true;

    /// The verdict on every message that the client sends; none leaves it unanswered.
    std::optional<bool> AckWith = true;

    std::vector<TimeSpan> ConnectTimes;
    std::vector<Json::Object> Sent;

    void Push(std::string text);
    void CloseFromServer();
    void Break();

    std::unique_ptr<IWebSocket> Create() override;

private:
    class Socket;
    Weak<Socket> m_Latest;
};

} // namespace Corvanta
