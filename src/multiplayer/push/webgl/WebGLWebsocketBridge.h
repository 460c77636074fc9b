#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Corvanta::Plexor::Client::Websocket::WebGL {

/// What a socket of the page script is told.
class IWebGLWebsocketCallbacks {
public:
    virtual ~IWebGLWebsocketCallbacks() = default;

    virtual void OnOpenedEventCB(int32_t instanceId) = 0;
    virtual void OnMessageEventCB(std::string message) = 0;
    virtual void OnErrorEventCB(std::string errorMessage) = 0;
    virtual void OnCloseEventCB(int32_t closeCode) = 0;
};

/// Routes the page script's callbacks, which name only a socket's id, to the adapter of that socket.
class WebGLWebsocketBridge {
public:
    /// Hands the page script the four callbacks, once.
    static void Initialize();
    /// An id that is already known is refused.
    static void AddInstance(int32_t instanceId, IWebGLWebsocketCallbacks& callbacks);
    static void HandleInstanceDestroy(int32_t instanceId);
    static void HandleInstanceDestroy(int32_t instanceId, int32_t closeStatus, const std::string& reason);
    static bool HasInstance(int32_t instanceId) { return Instances().contains(instanceId); }

    // What the page script calls.
    static void OnOpenEventCB(int32_t instanceId);
    static void OnMessageEventCB(int32_t instanceId, const char* bytes, int32_t byteCount);
    static void OnErrorEventCB(int32_t instanceId, const char* utf8Text);
    static void OnCloseEventCB(int32_t instanceId, int32_t closeCode);

    /// Forgets every socket and the initialisation, for a page that starts again.
    static void Reset();

private:
    static std::map<int32_t, IWebGLWebsocketCallbacks*>& Instances();
    static IWebGLWebsocketCallbacks* Find(int32_t instanceId);

    static inline bool m_IsInitialized = false;
};

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
