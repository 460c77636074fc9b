#pragma once

#include "core/async/Task.h"
#include "core/data/Lists.h"
#include "core/time/DateTime.h"
#include "multiplayer/lobbies/LobbyPtr.h"

#include <string>

namespace Corvanta::VLW::Hub {
class HubManager;
}

namespace Corvanta {

class CorvantaCrashReport;
class DataProvider;
class FTUEStorage;
class ICurrentLobbyProvider;
class ILobbyManager;
class IPlayerNetworkIdManager;
class LeaderboardManager;
class OfflineGameMessageManager;
class RejectedInviteManager;

/// The lists of the player's games that the menus show, and the count of those that need attention.
/// A list whose refresh fails keeps what it held. Copy a list before waiting for anything.
class LobbyNotificationsManager : public TaskOwner {
public:
    static constexpr TimeSpan AUTO_REFRESH_INTERVAL = TimeSpan::FromSeconds(10);

    LobbyNotificationsManager(ILobbyManager& lobbyManager, VLW::Hub::HubManager& hub,
                              CorvantaCrashReport& crashReport, IPlayerNetworkIdManager& networkIds,
                              RejectedInviteManager& rejectedInvites, LeaderboardManager& leaderboards,
                              FTUEStorage& tutorials, ICurrentLobbyProvider& currentLobby,
                              DataProvider& dataProvider, OfflineGameMessageManager& offlineMessages);

    Event<> OnNotificationCountUpdated;

    /// Invitations, and games other than the open one in which it is the player's turn.
    int NotificationCount() const { return m_NotificationCount; }
    bool HasGamesInProgress() const { return m_HasGamesInProgress; }

    const LobbyList& YourTurnGames() const { return m_YourTurnGames; }
    const LobbyList& WaitingGames() const { return m_WaitingGames; }
    const LobbyList& Invites() const { return m_Invites; }
    const LobbyList& CompanionAppGames() const { return m_CompanionAppGames; }
    const LobbyList& SinglePlayerGames() const { return m_SinglePlayerGames; }

    /// The companion games, then those saved on this device.
    LobbyList LocalGames() const;

    int YourTurnGamesCount() const { return Count(m_YourTurnGames); }
    int WaitingGamesCount() const { return Count(m_WaitingGames); }
    int InvitesCount() const { return Count(m_Invites); }
    int CompanionAppGamesCount() const { return Count(m_CompanionAppGames); }
    int SinglePlayerGamesCount() const { return Count(m_SinglePlayerGames); }
    int LocalGamesCount() const { return CompanionAppGamesCount() + SinglePlayerGamesCount(); }

    /// Refreshes in the next frame and then at every interval. Does nothing if that is already so.
    void EnableAutoRefresh();
    void DisableAutoRefresh();
    Task<> ForceImmediateRefresh();
    void RefreshAfterLoggingOut();

    // Single lists. These never fail, and leave the count alone.
    Task<> UpdateAllMainGameCaches();
    Task<> UpdateLocalGameCache();
    Task<> UpdateSinglePlayerGameCache();
    Task<> UpdateCompanionAppGameCache();
    Task<> UpdateOnlineGameCache();
    Task<> UpdateInviteCache();

    /// The online games whose seat another player handed to the computer while this player was away, each
    /// once: the caller tells the player, and they are forgotten.
    LobbyList TakeHandedOverGames();

    /// Gives up a game or declines an invitation, and forgets what is stored of it. Refresh afterwards.
    Task<> ResignGame(LobbyPtr lobby);
    void ResignGameFromLeaderboard(const LobbyData& lobby);

private:
    Task<> RefreshPeriodically();
    /// Asks after the games that the player sat at and that the service no longer lists as theirs.
    Task<> FindHandedOverGames(std::string userId, LobbyList seated);
    void Recount();
    LobbyList OnKnownMaps(const LobbyList& lobbies) const;
    std::vector<LobbyList*> AllLists();

    Task<> GiveUp(LobbyPtr lobby);
    void Forget(const std::string& gameId);

    ILobbyManager& m_LobbyManager;
    VLW::Hub::HubManager& m_HubManager;
    CorvantaCrashReport& m_CrashReport;
    IPlayerNetworkIdManager& m_PlayerNetworkIdManager;
    RejectedInviteManager& m_RejectedInviteManager;
    LeaderboardManager& m_LeaderboardManager;
    FTUEStorage& m_FtueStorage;
    ICurrentLobbyProvider& m_CurrentLobbyProvider;
    DataProvider& m_DataProvider;
    OfflineGameMessageManager& m_OfflineGameMessageManager;

    LobbyList m_YourTurnGames, m_WaitingGames, m_Invites, m_CompanionAppGames, m_SinglePlayerGames;
    LobbyList m_HandedOverGames;
    int m_NotificationCount = 0;
    bool m_HasGamesInProgress = false;
    int m_RefreshesInProgress = 0;
    Task<> m_AutoRefresh;
};

} // namespace Corvanta
