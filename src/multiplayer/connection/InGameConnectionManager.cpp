#include "multiplayer/connection/InGameConnectionManager.h"

#include "core/async/Wait.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/connection/IInGameConnectionView.h"
#include "multiplayer/connection/IInternetConnectionManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"

namespace Corvanta {

InGameConnectionManager::InGameConnectionManager(IInGameConnectionView& view,
                                                 Plexor::Client::IOnlineMultiplayerWebsocket& websocket,
                                                 IPlayerNetworkIdManager& networkIds,
                                                 IInternetConnectionManager& internet,
                                                 ICurrentLobbyProvider& currentLobby)
    : m_View(view),
      m_OnlineMultiplayerWebsocket(websocket),
      m_PlayerNetworkIdManager(networkIds),
      m_InternetConnectionManager(internet),
      m_CurrentLobbyProvider(currentLobby) {
    internet.OnInternetReachabilityChanged.Add(this, &InGameConnectionManager::OnReachabilityChanged);
    websocket.OnGroupRejoined.Add(this, &InGameConnectionManager::OnGroupRejoined);
    view.OnReachabilitySimulated.Add(this, &InGameConnectionManager::OnReachabilityChanged);
    view.OnReconnectPressed.Add(this, &InGameConnectionManager::Reconnect);
    view.OnQuitPressed.Add(this, &InGameConnectionManager::Quit);
}

bool InGameConnectionManager::IsInternetReachable() const {
    return m_InternetConnectionManager.InternetReachable();
}

void InGameConnectionManager::OnReachabilityChanged(bool isReachable) {
    if (isReachable)
        OnConnectedCB();
    else
        OnDisconnectedCB();
}

// The socket can drop and come back between two pings, and what was pushed meanwhile is lost all the same.
void InGameConnectionManager::OnGroupRejoined(const std::string& gameId) {
    if (m_CurrentLobbyProvider.CurrentGameId() == gameId)
        OnConnected();
}

void InGameConnectionManager::OnConnectedCB() {
    m_ReconnectRoutine.Stop();
    OnConnected();
    ShowReconnectingPopup(false);
    ShowConnectionPopupUI(false);
    m_View.FocusGame();
}

void InGameConnectionManager::OnDisconnectedCB() {
    OnDisconnected();
    if (!IsDisableConnectionPopups)
        Reconnect();
}

void InGameConnectionManager::Reconnect() {
    ShowConnectionPopupUI(false);
    m_ReconnectRoutine.Stop();
    m_ReconnectRoutine = Reconnect_Routine();
}

Task<> InGameConnectionManager::Reconnect_Routine() {
    if (const LobbyPtr lobby = m_CurrentLobbyProvider.CurrentLobbyData()) {
        m_IsCompanionGame = lobby->IsCompanionApp();
        m_OnlineMultiplayerWebsocket.ConnectToWebsocketAsync(
            m_PlayerNetworkIdManager.GetForGameMode(*lobby).value_or(""));
    }
    ShowReconnectingPopup(true);
    co_await WaitForSeconds(kRETRY_TIMEOUT);
    ShowReconnectingPopup(false);
    ShowConnectionPopupUI(true);
}

void InGameConnectionManager::Quit() {
    ShowConnectionPopupUI(false);
    OnQuitRequested();
}

void InGameConnectionManager::ShowReconnectingPopup(bool isShown) {
    // It must still be able to go: the game may have ended while it was up.
    if (isShown && IsInNonPlayingState())
        return;
    if (std::exchange(m_IsReconnectingUIOpen, isShown) != isShown)
        m_View.ShowReconnecting(isShown, m_IsCompanionGame);
}

void InGameConnectionManager::ShowConnectionPopupUI(bool isShown) {
    if (std::exchange(m_IsConnectionPopupUIOpen, isShown) != isShown)
        m_View.ShowConnectionPopup(isShown);
}

} // namespace Corvanta
