/*
 * Passes each call on to the page script set in s_Page, and stands in for it when there is none.
 * Calls with a result then give kNoPage, which is negative like the page's own error codes, so
 * callers need only one test for failure. The others silently do nothing.
 */
#include "multiplayer/push/webgl/WebGLNativeWebsocketCalls.h"

namespace Corvanta::Plexor::Client::Websocket::WebGL {

using Calls = WebGLNativeWebsocketCalls;

// A callback set while there is no page is dropped, not kept for a page set later; the same holds
// for the other three setters.
void Calls::WebSocketSetOnOpen(IWebGLPageScript::OpenCallback callback) {
    if (s_Page)
        s_Page->WebSocketSetOnOpen(callback);
}

void Calls::WebSocketSetOnMessage(IWebGLPageScript::MessageCallback callback) {
    if (s_Page)
        s_Page->WebSocketSetOnMessage(callback);
}

void Calls::WebSocketSetOnError(IWebGLPageScript::ErrorCallback callback) {
    if (s_Page)
        s_Page->WebSocketSetOnError(callback);
}

void Calls::WebSocketSetOnClose(IWebGLPageScript::CloseCallback callback) {
    if (s_Page)
        s_Page->WebSocketSetOnClose(callback);
}

// Callers must test for a negative result before using it as an id: -1 here means that no socket
// was made.
int32_t Calls::CreateWebsocket(const std::string& address) {
    return s_Page ? s_Page->CreateWebsocket(address) : kNoPage;
}

int32_t Calls::WebSocketAddSubProtocol(int32_t instanceId, const std::string& subprotocol) {
    return s_Page ? s_Page->WebSocketAddSubProtocol(instanceId, subprotocol) : kNoPage;
}

void Calls::WebSocketFree(int32_t instanceId) {
    if (s_Page)
        s_Page->WebSocketFree(instanceId);
}

void Calls::WebSocketFreeWithStatusAndReason(int32_t instanceId, int32_t closeStatus,
                                             const std::string& reason) {
    if (s_Page)
        s_Page->WebSocketFreeWithStatusAndReason(instanceId, closeStatus, reason);
}

int32_t Calls::WebSocketConnect(int32_t instanceId) {
    return s_Page ? s_Page->WebSocketConnect(instanceId) : kNoPage;
}

int32_t Calls::WebSocketClose(int32_t instanceId, int32_t closeCode, const std::string& reason) {
    return s_Page ? s_Page->WebSocketClose(instanceId, closeCode, reason) : kNoPage;
}

// The pointer and count go through unchecked, so the caller must keep them matching.
int32_t Calls::WebSocketSend(int32_t instanceId, const char* bytes, int32_t byteCount) {
    return s_Page ? s_Page->WebSocketSend(instanceId, bytes, byteCount) : kNoPage;
}

int32_t Calls::WebSocketSendText(int32_t instanceId, const std::string& text) {
    return s_Page ? s_Page->WebSocketSendText(instanceId, text) : kNoPage;
}

// A result of -1 is a failure, not a state of the socket.
int32_t Calls::WebSocketGetState(int32_t instanceId) {
    return s_Page ? s_Page->WebSocketGetState(instanceId) : kNoPage;
}

} // namespace Corvanta::Plexor::Client::Websocket::WebGL
