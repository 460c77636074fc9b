#pragma once

#include "core/async/Task.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyData.h"
#include "multiplayer/records/LobbyFilter.h"

#include <optional>
#include <string>

namespace Corvanta {

/// The lobbies of every game mode, wherever they live: on this device or on the multiplayer service.
///
/// Every answer replaces the cached record whole, so whoever holds the old one keeps the old values.
/// An operation that names a game needs its lobby cached, and fails with `std::out_of_range` otherwise.
/// While the hub is signed out, `Multiplayer` operations send nothing and give null or an empty list.
/// The service's failures reach the caller as they are. Local operations end before they return.
class ILobbyManager {
public:
    virtual ~ILobbyManager() = default;

    /// A pushed update has replaced this lobby in the cache.
    Event<LobbyPtr> OnLobbyDataUpdated;

    /// Logs an error and gives null for a lobby that was never seen.
    virtual LobbyPtr GetCachedLobbyData(const std::string& gameId) const = 0;
    virtual void CacheLobby(LobbyPtr lobby) = 0;
    virtual void CancelAllRequests() = 0;

    // Finding lobbies.
    virtual Task<LobbyPtr> RefreshLobbyAsync(std::string gameId) = 0;
    virtual Task<LobbyPtr> GetLobbyDataByRoomCode(std::string roomCode) = 0;
    virtual Task<LobbyPtr> GetOnlineLobbyDataAsync(std::string gameId) = 0;
    virtual Task<LobbyList> GetOnlineLobbyDataAsync(std::vector<std::string> gameIds) = 0;
    virtual Task<LobbyList> GetMultiplayerPublicLobbiesAsync(int maxResults, LobbyFilter filter) = 0;
    virtual Task<LobbyList> GetInProgressLobbiesAsync() = 0;
    virtual Task<LobbyList> GetAllMyOnlineLobbiesAsync(GameModeType gameMode) = 0;

    /// The games saved on this device, pass-and-play ones included.
    virtual Task<LobbyList> GetSinglePlayerLobbiesAsync() = 0;

    /// The lobby gets this client's versions, whatever `gameSetupInformation` says. An empty room code is
    /// none.
    virtual Task<LobbyPtr> CreateGameAsync(GameSetupInformation gameSetupInformation,
                                           LobbyVisibility lobbyVisibility,
                                           CustomisationData customisationData, std::string lobbyRoomCode,
                                           bool isHostSpectator) = 0;

    // Joining. A player whose colour is taken gets a free one.
    virtual Task<LobbyPtr> JoinGameAsync(std::string gameId, CustomisationData customisationData) = 0;
    virtual Task<LobbyPtr> JoinOnlineGameByGameIdAsync(std::string gameId,
                                                       CustomisationData customisationData) = 0;
    virtual Task<LobbyPtr> JoinOnlineGameByRoomCodeAsync(std::string roomCode,
                                                         CustomisationData customisationData,
                                                         std::optional<std::string> displayName,
                                                         bool initialReadyStatus,
                                                         GameModeType gameModeType) = 0;
    virtual Task<LobbyPtr> JoinOnlineGameByRoomCodeAsSpectatorAsync(std::string roomCode) = 0;

    // Filling seats. What is not given is drawn at random; a first game gets the plainest pieces.
    virtual Task<LobbyPtr> AddAIPlayer(std::string gameId, AIPlayerType aiPlayerType, bool firstGame,
                                       std::optional<CustomisationData> customisationData) = 0;
    virtual Task<LobbyPtr> AddDisguisedAIPlayer(std::string gameId, AIPlayerType aiPlayerType,
                                                std::string displayName) = 0;
    virtual Task<LobbyPtr> AddGuest(std::string gameId, bool firstGame) = 0;
    virtual Task<LobbyPtr> RemovePlayer(std::string gameId, std::string userId) = 0;

    // Changing records.
    virtual Task<LobbyPtr> UpdateAIPlayer(std::string gameId, std::string aiNetworkId,
                                          LobbyUserData userData) = 0;
    virtual Task<LobbyPtr> UpdateUserDataAsync(std::string gameId, std::string userId,
                                               LobbyUserData userData) = 0;
    virtual Task<LobbyPtr> UpdateAllUserDataAsync(std::string gameId,
                                                  OrderedMap<std::string, LobbyUserData> userData) = 0;
    virtual Task<LobbyPtr> UpdateLobbyRoomDataAsync(std::string gameId, GameSetupInformation roomData) = 0;

    /// The cached lobby shows the new turn at once, and keeps it if the request fails.
    virtual Task<LobbyPtr> UpdateCurrentPlayersTurnIdAsync(std::string gameId, std::string userIds,
                                                           DateTime turnExpireTime) = 0;

    /// Seats the players in the order they joined. A public lobby first drops those who are not ready,
    /// and comes back unchanged if that would leave the host without an opponent.
    virtual Task<LobbyPtr> MarkGameAsStartedAsync(std::string gameId) = 0;

    /// Null if the request failed. The answer is not cached.
    virtual Task<LobbyPtr> MarkGameAsFinishedAsync(std::string gameId) = 0;

    // Leaving. The first two also find a lobby that is not cached.
    virtual Task<> LeavePreGameLobby(std::string gameId) = 0;
    virtual Task<> ResignGame(std::string gameId) = 0;
    virtual Task<> SwapForAIPlayer(std::string gameId, LobbyUserData previousUserData,
                                   PlayerIdType previousPlayerId) = 0;

    // Presence in a running game. The first two finish by themselves, and only log a failure.
    virtual void ConnectedToGameAsync(std::string userId, std::string gameId, std::string connectionId) = 0;
    virtual void DisconnectFromGameAsync(std::string userId, std::string gameId) = 0;
    virtual Task<LobbyPtr> RequestListOfConnectedPlayersAsync(std::string userId, std::string gameId) = 0;
};

} // namespace Corvanta
