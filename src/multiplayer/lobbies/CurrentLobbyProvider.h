/*
 * Declares the holder of the current lobby: one shared pointer, null when there is none, which the
 * leaving coroutines clear after a successful disconnect.
 */
#pragma once

#include "core/async/Task.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"

namespace Corvanta {

class ILobbyManager;
class IOfflineLobbyMessageManager;
class IOnlineLobbyMessageManager;
class IPlayerNetworkIdManager;

class CurrentLobbyProvider : public ICurrentLobbyProvider, public TaskOwner {
public:
    CurrentLobbyProvider(IPlayerNetworkIdManager& networkIds, IOnlineLobbyMessageManager& onlineMessages,
                         IOfflineLobbyMessageManager& offlineMessages, ILobbyManager& lobbyManager);

    LobbyPtr CurrentLobbyData() const override { return m_LobbyData; }
    std::optional<std::string> CurrentGameId() const override;
    void SetCurrentLobby(LobbyPtr lobby) override { m_LobbyData = std::move(lobby); }
    void LeaveLobby() override;

private:
    Task<> Leave(LobbyPtr lobby);
    Task<> DisconnectOnline(std::string userId, std::string gameId);
    bool HadOnlyComputerPlayers(const std::string& gameId) const;

    // The four managers are borrowed, so they must outlive this object and any Leave still
    // running.
    IOnlineLobbyMessageManager& m_OnlineLobbyMessageManager;
    IOfflineLobbyMessageManager& m_OfflineLobbyMessageManager;
    ILobbyManager& m_LobbyManager;
    IPlayerNetworkIdManager& m_PlayerNetworkIdManager;
    // Compared by pointer when leaving, so a newer record of the same game counts as another
    // lobby.
    LobbyPtr m_LobbyData;
};

} // namespace Corvanta
