#include "multiplayer/push/webgl/WebGLWebsocketBridge.h"

#include "core/Log.h"
#include "multiplayer/client/PlexorLogger.h"
#include "multiplayer/push/webgl/WebGLNativeWebsocketCalls.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Corvanta::Plexor::Client::Websocket::WebGL {

using Bridge = WebGLWebsocketBridge;

std::map<int32_t, IWebGLWebsocketCallbacks*>& Bridge::Instances() {
    static std::map<int32_t, IWebGLWebsocketCallbacks*> instances;
    return instances;
}

IWebGLWebsocketCallbacks* Bridge::Find(int32_t instanceId) {
    const auto found = Instances().find(instanceId);
    return found == Instances().end() ? nullptr : found->second;
}

void Bridge::Initialize() {
    PlexorLogger::Log("WebGLWebsocketBridge: Initialize");
    if (m_IsInitialized) {
        PlexorLogger::Log("WebGLWebsocketBridge: Already initialised");
        return;
    }
    WebGLNativeWebsocketCalls::WebSocketSetOnOpen(&Bridge::OnOpenEventCB);
    WebGLNativeWebsocketCalls::WebSocketSetOnMessage(&Bridge::OnMessageEventCB);
    WebGLNativeWebsocketCalls::WebSocketSetOnError(&Bridge::OnErrorEventCB);
    WebGLNativeWebsocketCalls::WebSocketSetOnClose(&Bridge::OnCloseEventCB);
    m_IsInitialized = true;
}

void Bridge::Reset() {
    Instances().clear();
    m_IsInitialized = false;
}

void Bridge::AddInstance(int32_t instanceId, IWebGLWebsocketCallbacks& callbacks) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketBridge: AddInstance: InstanceId: [{0}]", instanceId));
    if (!Instances().emplace(instanceId, &callbacks).second)
        throw std::invalid_argument(fmt::format("The page script's socket {0} is already known", instanceId));
}

void Bridge::HandleInstanceDestroy(int32_t instanceId) {
    PlexorLogger::Log(
        fmt::format("WebGLWebsocketBridge: HandleInstanceDestroy: InstanceId: [{0}]", instanceId));
    Instances().erase(instanceId);
}

void Bridge::HandleInstanceDestroy(int32_t instanceId, int32_t closeStatus, const std::string& reason) {
    PlexorLogger::Log(fmt::format(
        "WebGLWebsocketBridge: HandleInstanceDestroy: InstanceId: [{0}] CloseStatus: [{1}] Reason: [{2}]",
        instanceId, closeStatus, reason));
    Instances().erase(instanceId);
}

void Bridge::OnOpenEventCB(int32_t instanceId) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketBridge: OnOpenEventCB: InstanceId: [{0}]", instanceId));
    if (auto* instance = Find(instanceId))
        return instance->OnOpenedEventCB(instanceId);
    Log::Warning(fmt::format("WebGLWebsocketBridge: OnOpenEvent: Cannot find WebGLWebsocket instance [{0}]",
                             instanceId));
}

void Bridge::OnMessageEventCB(int32_t instanceId, const char* bytes, int32_t byteCount) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketBridge: OnMessageEventCB: InstanceId: [{0}]", instanceId));
    auto* instance = Find(instanceId);
    if (!instance)
        return Log::Warning(fmt::format(
            "WebGLWebsocketBridge: OnMessageEvent: Cannot find WebGLWebsocket instance [{0}]", instanceId));
    std::string message(bytes && byteCount > 0 ? std::string(bytes, size_t(byteCount)) : std::string());
    PlexorLogger::Log("WebGLWebsocketBridge: OnMessageEventCB: Message: [" + message + "]");
    instance->OnMessageEventCB(std::move(message));
}

void Bridge::OnErrorEventCB(int32_t instanceId, const char* utf8Text) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketBridge: OnErrorEventCB: InstanceId: [{0}]", instanceId));
    auto* instance = Find(instanceId);
    if (!instance)
        return Log::Warning(fmt::format(
            "WebGLWebsocketBridge: OnErrorEvent: Cannot find WebGLWebsocket instance [{0}]", instanceId));
    const std::string text = utf8Text ? utf8Text : "";
    PlexorLogger::Log("WebGLWebsocketBridge: OnErrorEventCB: UTF8 string: [" + text + "]");
    instance->OnErrorEventCB(text);
}

void Bridge::OnCloseEventCB(int32_t instanceId, int32_t closeCode) {
    PlexorLogger::Log(fmt::format("WebGLWebsocketBridge: OnCloseEventCB: InstanceId: [{0}] CloseCode: [{1}]",
                                  instanceId, closeCode));
    if (auto* instance = Find(instanceId))
        return instance->OnCloseEventCB(closeCode);
    Log::Warning(fmt::format(
        "WebGLWebsocketBridge: OnCloseEvent: Cannot find WebGLWebsocket instance [{0}] CloseCode: [{1}]",
        instanceId, closeCode));
}

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
