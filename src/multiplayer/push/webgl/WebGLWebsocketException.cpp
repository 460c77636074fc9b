#include "multiplayer/push/webgl/WebGLWebsocketException.h"

#include <fmt/format.h>

namespace Corvanta::Plexor::Client::Websocket::WebGL {

WebGLWebsocketException WebGLWebsocketException::FromErrorCode(int32_t errorCode) {
    using Codes = ErrorCodes;
    switch (errorCode) {
    case Codes::WEBSOCKET_INSTANCE_NOT_FOUND: return WebGLWebsocketException("WebSocket instance not found.");
    case Codes::WEBSOCKET_INSTANCE_ALREADY_CONNECTED_OR_CONNECTING:
        return WebGLWebsocketException("WebSocket is already connected or in connecting state.");
    case Codes::WEBSOCKET_INSTANCE_NOT_CONNECTED:
        return WebGLWebsocketException("WebSocket is not connected.");
    case Codes::WEBSOCKET_INSTANCE_ALREADY_CLOSING:
        return WebGLWebsocketException("WebSocket is already closing.");
    case Codes::WEBSOCKET_INSTANCE_ALREADY_CLOSED:
        return WebGLWebsocketException("WebSocket is already closed.");
    case Codes::WEBSOCKET_INSTANCE_NOT_OPEN:
        return WebGLWebsocketException("WebSocket is not in open state.");
    case Codes::WEBSOCKET_INSTANCE_CANNOT_CLOSE_WEBSOCKET:
        return WebGLWebsocketException(
            "Cannot close WebSocket. An invalid code was specified or reason is too long.");
    default: return WebGLWebsocketException(fmt::format("Unknown error for error code [{0}].", errorCode));
    }
}

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
