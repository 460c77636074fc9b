#pragma once

#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/messages/ILobbyMessageManager.h"

#include <map>

namespace Corvanta::Plexor::Client {
class IMultiplayerWebsocket;
class IOfflineMultiplayerWebsocket;
class IOnlineMultiplayerWebsocket;
} // namespace Corvanta::Plexor::Client

namespace Corvanta::Plexor::Client::Providers {
class IAIUserIdProvider;
}

namespace Corvanta::VLW::Hub {
class HubManager;
}

namespace Corvanta {

class DataProvider;
class IPlayerNetworkIdManager;
class LeaderboardManager;

/// Its sources are split by topic: the cache and look-ups, joining, seats, and a game's start and end.
class LobbyManager : public ILobbyManager, public TaskOwner {
public:
    /// The simulator has neither online lobbies nor leaderboards.
    LobbyManager(IOfflineLobbyMessageManager& offlineMessages, IOnlineLobbyMessageManager* onlineMessages,
                 IPlayerNetworkIdManager& networkIds, DataProvider& dataProvider,
                 Plexor::Client::IOnlineMultiplayerWebsocket& onlineWebsocket,
                 Plexor::Client::IOfflineMultiplayerWebsocket& offlineWebsocket,
                 Plexor::Client::Providers::IAIUserIdProvider& aiUserIds, VLW::Hub::HubManager& hub,
                 LeaderboardManager* leaderboards);

    static bool HaveGameInProgress(const LobbyPtr& lobby);
    static bool HaveValidLobbyToStartGame(const LobbyPtr& lobby);

    LobbyPtr GetCachedLobbyData(const std::string& gameId) const override;
    void CacheLobby(LobbyPtr lobby) override;
    void CancelAllRequests() override;

    Task<LobbyPtr> RefreshLobbyAsync(std::string gameId) override;
    Task<LobbyPtr> GetLobbyDataByRoomCode(std::string roomCode) override;
    Task<LobbyPtr> GetOnlineLobbyDataAsync(std::string gameId) override;
    Task<LobbyList> GetOnlineLobbyDataAsync(std::vector<std::string> gameIds) override;
    Task<LobbyList> GetMultiplayerPublicLobbiesAsync(int maxResults, LobbyFilter filter) override;
    Task<LobbyList> GetInProgressLobbiesAsync() override;
    Task<LobbyList> GetAllMyOnlineLobbiesAsync(GameModeType gameMode) override;

    Task<LobbyList> GetSinglePlayerLobbiesAsync() override;

    Task<LobbyPtr> CreateGameAsync(GameSetupInformation gameSetupInformation, LobbyVisibility lobbyVisibility,
                                   CustomisationData customisationData, std::string lobbyRoomCode,
                                   bool isHostSpectator) override;

    Task<LobbyPtr> JoinGameAsync(std::string gameId, CustomisationData customisationData) override;
    Task<LobbyPtr> JoinOnlineGameByGameIdAsync(std::string gameId,
                                               CustomisationData customisationData) override;
    Task<LobbyPtr> JoinOnlineGameByRoomCodeAsync(std::string roomCode, CustomisationData customisationData,
                                                 std::optional<std::string> displayName,
                                                 bool initialReadyStatus, GameModeType gameModeType) override;
    Task<LobbyPtr> JoinOnlineGameByRoomCodeAsSpectatorAsync(std::string roomCode) override;

    Task<LobbyPtr> AddAIPlayer(std::string gameId, AIPlayerType aiPlayerType, bool firstGame,
                               std::optional<CustomisationData> customisationData) override;
    Task<LobbyPtr> AddDisguisedAIPlayer(std::string gameId, AIPlayerType aiPlayerType,
                                        std::string displayName) override;
    Task<LobbyPtr> AddGuest(std::string gameId, bool firstGame) override;
    Task<LobbyPtr> RemovePlayer(std::string gameId, std::string userId) override;

    Task<LobbyPtr> UpdateAIPlayer(std::string gameId, std::string aiNetworkId,
                                  LobbyUserData userData) override;
    Task<LobbyPtr> UpdateUserDataAsync(std::string gameId, std::string userId,
                                       LobbyUserData userData) override;
    Task<LobbyPtr> UpdateAllUserDataAsync(std::string gameId,
                                          OrderedMap<std::string, LobbyUserData> userData) override;
    Task<LobbyPtr> UpdateLobbyRoomDataAsync(std::string gameId, GameSetupInformation roomData) override;

    Task<LobbyPtr> UpdateCurrentPlayersTurnIdAsync(std::string gameId, std::string userIds,
                                                   DateTime turnExpireTime) override;

    Task<LobbyPtr> MarkGameAsStartedAsync(std::string gameId) override;

    Task<LobbyPtr> MarkGameAsFinishedAsync(std::string gameId) override;

    Task<> LeavePreGameLobby(std::string gameId) override;
    Task<> ResignGame(std::string gameId) override;
    Task<> SwapForAIPlayer(std::string gameId, LobbyUserData previousUserData,
                           PlayerIdType previousPlayerId) override;

    void ConnectedToGameAsync(std::string userId, std::string gameId, std::string connectionId) override;
    void DisconnectFromGameAsync(std::string userId, std::string gameId) override;
    Task<LobbyPtr> RequestListOfConnectedPlayersAsync(std::string userId, std::string gameId) override;

private:
    using Answer = ILobbyMessageManager::Answer;

    // The cache.
    LobbyPtr RequireCached(const std::string& gameId) const;
    LobbyPtr Cache(const std::optional<LobbyInfo>& answer);
    /// The cached lobby once `info` is taken: a copy older than the cached one is not. A push comes by the
    /// socket and an answer by its request, so a push sent before a change can arrive after the answer
    /// that holds it, and would put the lobby back as it was before.
    LobbyPtr Take(const LobbyInfo& info);
    LobbyList CacheAll(const std::vector<LobbyInfo>& answers, std::optional<GameModeType> onlyMode = {});
    void OnLobbyInfoPushed(const LobbyInfo& info);

    // Who serves a mode, and whether the player may use it.
    ILobbyMessageManager& Online() const;
    ILobbyMessageManager& MessagesFor(GameModeType mode) const;
    Plexor::Client::IMultiplayerWebsocket& WebsocketFor(GameModeType mode) const;
    bool IsLoggedIntoLumora(GameModeType mode) const;
    bool IsRefused(GameModeType mode, std::string_view operation,
                   std::string_view outcome = "Returning null") const;

    /// The common shape of a change to a cached lobby. `send` is called before this returns.
    Task<LobbyPtr> Request(std::string gameId, std::string operation,
                           std::function<Answer(ILobbyMessageManager&, LobbyData&)> send);
    Task<LobbyPtr> RequestQuietly(std::string gameId, std::string operation,
                                  std::function<Answer(ILobbyMessageManager&)> send);

    // The local user.
    std::string GetUserId(GameModeType mode) const;
    static std::string GetPlayerPlatform();
    static std::string GetPlayerPlatformAccountId();
    LobbyUserData MakeLocalPlayer(GameModeType mode, const CustomisationData& customisation) const;
    LobbyUserData MakeLocalSpectator(GameModeType mode) const;
    Task<LobbyUserData> ApplyLeaderboardScore(LobbyUserData member, GameModeType mode);

    // Joining.
    Task<LobbyPtr> JoinById(std::string gameId, CustomisationData customisation, GameModeType mode);
    /// Joins the game's group on `websocket`: a room code is looked up on the service, whatever the mode.
    Task<LobbyPtr> CompleteJoin(Answer request, std::string userId, GameModeType mode,
                                Plexor::Client::IMultiplayerWebsocket* websocket);
    Answer AssignValidUserDataOnJoin(Answer request, std::string userId, GameModeType mode);

    // Starting and leaving.
    /// Seats the lobby's players in their order, those who are not ready at a public table left out, and
    /// starts it.
    Task<LobbyPtr> SeatAndStart(LobbyPtr lobby);
    Task<LobbyPtr> DropUnreadyPlayers(LobbyPtr lobby);
    Task<LobbyPtr> FindLobbyToLeave(std::string gameId);
    Task<> ReplaceWithAI(LobbyPtr lobby, LobbyUserData leaver);

    std::map<std::string, LobbyPtr> m_Lobbies;
    /// The service's number of the cached copy of each lobby, where it gave one.
    std::map<std::string, int64_t> m_Revisions;

    // Who serves each game mode. Without online lobbies, as in the simulator, an online entry is null.
    std::map<GameModeType, ILobbyMessageManager*> m_LobbyMessageManagers;
    std::map<GameModeType, Plexor::Client::IMultiplayerWebsocket*> m_WebsocketManagers;
    IOfflineLobbyMessageManager& m_OfflineLobbyMessageManager;
    IOnlineLobbyMessageManager* m_OnlineLobbyMessageManager;
    IPlayerNetworkIdManager& m_PlayerNetworkIdManager;
    DataProvider& m_DataProvider;
    Plexor::Client::IOnlineMultiplayerWebsocket& m_OnlineMultiplayerWebsocket;
    Plexor::Client::IOfflineMultiplayerWebsocket& m_OfflineMultiplayerWebsocket;
    Plexor::Client::Providers::IAIUserIdProvider& m_AIUserIdProvider;
    VLW::Hub::HubManager& m_HubManager;
    LeaderboardManager* m_LeaderboardManager;
};

} // namespace Corvanta
