#pragma once

#include <cstdint>
#include <string>

namespace Corvanta::Plexor::Client::Websocket::WebGL {

/// The web page's own script, which owns the sockets in the browser edition. Its statuses are 0 or an
/// error code of `WebGLWebsocketException`; its ids are those of its sockets.
class IWebGLPageScript {
public:
    using OpenCallback = void (*)(int32_t instanceId);
    using MessageCallback = void (*)(int32_t instanceId, const char* bytes, int32_t byteCount);
    using ErrorCallback = void (*)(int32_t instanceId, const char* utf8Text);
    using CloseCallback = void (*)(int32_t instanceId, int32_t closeCode);

    virtual ~IWebGLPageScript() = default;

    virtual void WebSocketSetOnOpen(OpenCallback callback) = 0;
    virtual void WebSocketSetOnMessage(MessageCallback callback) = 0;
    virtual void WebSocketSetOnError(ErrorCallback callback) = 0;
    virtual void WebSocketSetOnClose(CloseCallback callback) = 0;

    virtual int32_t CreateWebsocket(const std::string& address) = 0;
    virtual int32_t WebSocketAddSubProtocol(int32_t instanceId, const std::string& subprotocol) = 0;
    virtual void WebSocketFree(int32_t instanceId) = 0;
    virtual void WebSocketFreeWithStatusAndReason(int32_t instanceId, int32_t closeStatus,
                                                  const std::string& reason) = 0;
    virtual int32_t WebSocketConnect(int32_t instanceId) = 0;
    virtual int32_t WebSocketClose(int32_t instanceId, int32_t closeCode, const std::string& reason) = 0;
    virtual int32_t WebSocketSend(int32_t instanceId, const char* bytes, int32_t byteCount) = 0;
    virtual int32_t WebSocketSendText(int32_t instanceId, const std::string& text) = 0;
    virtual int32_t WebSocketGetState(int32_t instanceId) = 0;
};

/// The page script's functions. Outside a browser page there is none: each does nothing and gives -1,
/// "instance not found". Tests put a page of their own in its place.
class WebGLNativeWebsocketCalls {
public:
    static constexpr int32_t kNoPage = -1;

    /// Null puts the placeholders back. The page is borrowed.
    static void SetPageScript(IWebGLPageScript* page) { s_Page = page; }

    static void WebSocketSetOnOpen(IWebGLPageScript::OpenCallback callback);
    static void WebSocketSetOnMessage(IWebGLPageScript::MessageCallback callback);
    static void WebSocketSetOnError(IWebGLPageScript::ErrorCallback callback);
    static void WebSocketSetOnClose(IWebGLPageScript::CloseCallback callback);
    static int32_t CreateWebsocket(const std::string& address);
    static int32_t WebSocketAddSubProtocol(int32_t instanceId, const std::string& subprotocol);
    static void WebSocketFree(int32_t instanceId);
    static void WebSocketFreeWithStatusAndReason(int32_t instanceId, int32_t closeStatus,
                                                 const std::string& reason);
    static int32_t WebSocketConnect(int32_t instanceId);
    static int32_t WebSocketClose(int32_t instanceId, int32_t closeCode, const std::string& reason);
    static int32_t WebSocketSend(int32_t instanceId, const char* bytes, int32_t byteCount);
    static int32_t WebSocketSendText(int32_t instanceId, const std::string& text);
    static int32_t WebSocketGetState(int32_t instanceId);

private:
    static inline IWebGLPageScript* s_Page = nullptr;
};

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
