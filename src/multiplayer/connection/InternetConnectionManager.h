#pragma once

#include "app/libs/reachability/IInternetStatus.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/connection/IInternetConnectionManager.h"

namespace Corvanta {

/// Passes on what the pinger finds. The state of the push channel plays no part: a socket can be down
/// while requests get through, and reconnecting it is the channel's own business.
class InternetConnectionManager : public IInternetConnectionManager, public Tracked {
public:
    static constexpr bool USE_WEBSOCKET_TO_DETECT_INTERNET = false;

    InternetConnectionManager(IInternetStatus& status, Plexor::Client::IOnlineMultiplayerWebsocket& websocket)
        : m_Status(status) {
        status.OnInternetReachabilityChanged.Add(this, std::ref(OnInternetReachabilityChanged));
        if constexpr (USE_WEBSOCKET_TO_DETECT_INTERNET) {
            websocket.OnWebsocketConnected.Add(this, &InternetConnectionManager::OnWebsocketConnected);
            websocket.OnWebsocketDisconnected.Add(this, &InternetConnectionManager::OnWebsocketDisconnected);
        }
    }

    bool InternetReachable() const override { return m_Status.InternetReachable(); }

private:
    void OnWebsocketConnected() { OnInternetReachabilityChanged(true); }
    void OnWebsocketDisconnected() { OnInternetReachabilityChanged(false); }

    IInternetStatus& m_Status;
};

} // namespace Corvanta
