#pragma once

#include "core/async/Task.h"

#include <string>

namespace Corvanta::Plexor::Client {
class IOnlineMultiplayerWebsocket;
}

namespace Corvanta {

class ICurrentLobbyProvider;
class IInGameConnectionView;
class IInternetConnectionManager;
class IPlayerNetworkIdManager;

/// Sees a game through a lost connection: a reconnecting panel first, and if that does not help, a popup
/// that offers to try again or to quit. Both follow internet reachability, not the push channel.
class InGameConnectionManager : public TaskOwner {
public:
    static constexpr float kRETRY_TIMEOUT = 15;

    InGameConnectionManager(IInGameConnectionView& view,
                            Plexor::Client::IOnlineMultiplayerWebsocket& websocket,
                            IPlayerNetworkIdManager& networkIds, IInternetConnectionManager& internet,
                            ICurrentLobbyProvider& currentLobby);

    /// The internet is back, or the game's group was joined again: events may have been missed.
    Event<> OnConnected;
    Event<> OnDisconnected;

    // The session answers the first, and leaves the game on the second.
    std::function<bool()> IsInNonPlayingState = [] { return false; };
    Event<> OnQuitRequested;

    /// Set for local games, which need no connection.
    bool IsDisableConnectionPopups = false;

    bool IsInternetReachable() const;
    void Show() { ShowConnectionPopupUI(true); }

private:
    void OnReachabilityChanged(bool isReachable);
    void OnGroupRejoined(const std::string& gameId);
    void OnConnectedCB();
    void OnDisconnectedCB();

    void Reconnect();
    Task<> Reconnect_Routine();
    void Quit();

    void ShowReconnectingPopup(bool isShown);
    void ShowConnectionPopupUI(bool isShown);

    IInGameConnectionView& m_View;
    Plexor::Client::IOnlineMultiplayerWebsocket& m_OnlineMultiplayerWebsocket;
    IPlayerNetworkIdManager& m_PlayerNetworkIdManager;
    IInternetConnectionManager& m_InternetConnectionManager;
    ICurrentLobbyProvider& m_CurrentLobbyProvider;

    bool m_IsReconnectingUIOpen = false, m_IsConnectionPopupUIOpen = false, m_IsCompanionGame = false;
    Task<> m_ReconnectRoutine;
};

} // namespace Corvanta
