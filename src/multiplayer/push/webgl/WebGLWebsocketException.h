#pragma once

#include "engine/net/WebSocket.h"

#include <cstdint>

namespace Corvanta::Plexor::Client::Websocket::WebGL {

/// A failure of the page script's socket. It is a websocket failure like any other to the push channel.
class WebGLWebsocketException : public WebSocketException {
public:
    struct ErrorCodes {
        static constexpr int32_t WEBSOCKET_INSTANCE_NOT_FOUND = -1;
        static constexpr int32_t WEBSOCKET_INSTANCE_ALREADY_CONNECTED_OR_CONNECTING = -2;
        static constexpr int32_t WEBSOCKET_INSTANCE_NOT_CONNECTED = -3;
        static constexpr int32_t WEBSOCKET_INSTANCE_ALREADY_CLOSING = -4;
        static constexpr int32_t WEBSOCKET_INSTANCE_ALREADY_CLOSED = -5;
        static constexpr int32_t WEBSOCKET_INSTANCE_NOT_OPEN = -6;
        static constexpr int32_t WEBSOCKET_INSTANCE_CANNOT_CLOSE_WEBSOCKET = -7;
    };

    WebGLWebsocketException() : WebSocketException("") {}
    explicit WebGLWebsocketException(const std::string& message) : WebSocketException(message) {}

    /// With the message of its code; an unknown code is named.
    static WebGLWebsocketException FromErrorCode(int32_t errorCode);
};

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
