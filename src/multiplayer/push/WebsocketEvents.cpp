#include "multiplayer/push/WebsocketEvents.h"

#include "core/Log.h"

namespace Corvanta::Plexor::Client::Websocket {

void WebsocketEvents::WebsocketConnected() {
    Log::Info("WebsocketEvents: WebsocketConnected");
    m_IsWebsocketConnected = true;
    Log::Catching([&] { OnWebsocketConnected(); });
}

void WebsocketEvents::WebsocketDisconnected() {
    Log::Info("WebsocketEvents: WebsocketDisconnected");
    m_IsWebsocketConnected = false;
    Log::Catching([&] { OnWebsocketDisconnected(); });
}

void WebsocketEvents::GroupJoined(const std::string& groupName) const {
    Log::Info("WebsocketEvents: GroupJoined: GroupName [" + groupName + "]");
    Log::Catching([&] { OnGroupJoined(groupName); });
}

void WebsocketEvents::GroupLeft(const std::string& groupName) const {
    Log::Info("WebsocketEvents: GroupLeft: GroupName [" + groupName + "]");
    Log::Catching([&] { OnGroupLeft(groupName); });
}

} // namespace Corvanta::Plexor::Client::Websocket
