#pragma once

#include "core/async/Cancellation.h"
#include "core/data/Enum.h"
#include "core/time/DateTime.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Corvanta {

/// The connection could not be made, or broke without a close frame.
class WebSocketException : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

BOOST_DEFINE_ENUM_CLASS(WebSocketState, None, Connecting, Open, Closed, Aborted)

/// A whole message, however many frames it came in.
struct WebSocketMessage {
    enum class KindType { Text, Binary, Close };

    KindType Kind = KindType::Text;
    std::string Data; ///< For a close frame, its reason.
};

/// One client connection; a new one needs a new socket. Everything resumes on the main thread.
class IWebSocket {
public:
    virtual ~IWebSocket() = default;

    virtual WebSocketState State() const = 0;
    virtual Task<> Connect(std::string url, std::string subprotocol, TimeSpan timeout,
                           CancellationToken token = {}) = 0;

    /// Throws unless the socket is open.
    virtual void SendText(std::string_view text) = 0;

    /// The next message. Those that arrived before a break are delivered before it throws.
    virtual Task<WebSocketMessage> Receive(CancellationToken token = {}) = 0;

    virtual void Close(std::string_view reason) = 0;
    virtual void Abort() = 0;
};

class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;
    virtual std::unique_ptr<IWebSocket> Create() = 0;
};

std::unique_ptr<IWebSocketFactory> CreateWebSocketFactory();

} // namespace Corvanta
