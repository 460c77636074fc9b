/*
 * Declares the game's lobby requests as asynchronous calls that answer with one lobby record or a
 * list of them. Callers work against this interface, and the two empty interfaces at the end let
 * them ask for the online or the offline side by type. Ids and id lists come in as references, so
 * an implementation has to take what it needs from them before its call returns, as the task may
 * outlive them.
 */
#pragma once

#include "core/async/Task.h"
#include "multiplayer/records/LobbyData.h"
#include "multiplayer/records/LobbyFilter.h"

#include <optional>

namespace Corvanta {

/// Puts the game's lobby requests to a lobby adapter. It has no rules and no state, and catches nothing.
/// Records are read before the call returns.
class ILobbyMessageManager {
public:
    /// Absent when a lobby is looked for on this device and is not there.
    using Answer = Task<std::optional<LobbyInfo>>;
    using ListAnswer = Task<std::vector<LobbyInfo>>;
    using Id = const std::string&;
    using Ids = const std::vector<std::string>&;

    virtual ~ILobbyMessageManager() = default;

    virtual ListAnswer GetPublicLobbiesAsync(Id userId, Ids blockedUserIds, int maxResults,
                                             const LobbyFilter& filter) = 0;
    virtual ListAnswer GetInProgressLobbiesAsync(Id userId) = 0;
    virtual ListAnswer GetAllMyOnlineLobbiesAsync(Id userId) = 0;
    virtual ListAnswer GetLobbiesAsync(Ids gameIds) = 0;
    virtual Answer GetLobbyAsync(Id gameId) = 0;
    virtual Answer PlayerRequestsLobbyByRoomCodeAsync(Id roomCode) = 0;

    // The lifetime and both player limits may be absent, which is different from zero.
    virtual Answer CreateGameAsync(Id userId, const LobbyUserData& host, const GameSetupInformation& roomData,
                                   LobbyVisibility visibility, Ids blockedUserIds, Id roomCode,
                                   std::optional<TimeSpan> lifetime, std::optional<int> hardPlayerLimit,
                                   std::optional<int> softPlayerLimit) = 0;
    // There is no separate user id: the member record's own UserId says who joins, so it has to be
    // filled in.
    virtual Answer JoinGameAsync(Id gameId, const LobbyUserData& member, Ids blockedUserIds) = 0;
    virtual Answer JoinGameByRoomCodeAsync(Id roomCode, const LobbyUserData& member, Ids blockedUserIds) = 0;
    virtual Answer LeaveGameAsync(Id gameId, Id userId) = 0;
    // Both the leaving player's id and the computer's are plain strings, so the compiler won't
    // notice if they are swapped.
    virtual Answer LeaveGameAndReplaceWithAiAsync(Id gameId, Id userId, Id aiId, const LobbyUserData& ai) = 0;

    virtual Answer UpdateLobbyRoomDataAsync(Id gameId, const GameSetupInformation& roomData) = 0;
    virtual Answer UpdateLobbyUserDataAsync(Id gameId, Id userId, const LobbyUserData& member) = 0;
    // The keys of the map are member ids, apart from the userId beside it.
    virtual Answer UpdateAllLobbyUserDataAsync(Id gameId, Id userId,
                                               const OrderedMap<std::string, LobbyUserData>& members) = 0;
    virtual Answer StartGameAsync(Id gameId) = 0;
    virtual Answer FinishGameAsync(Id gameId) = 0;

    // These three take the user before the game, while the lobby calls above take the game first.
    // Both are strings, so a swapped pair still compiles.
    virtual Answer ConnectToGameAsync(Id userId, Id gameId, Id connectionId) = 0;
    virtual Answer DisconnectFromGameAsync(Id userId, Id gameId) = 0;
    virtual Answer RequestListOfConnectedPlayersAsync(Id userId, Id gameId) = 0;

    virtual void CancelAllRequests() = 0;
};

// Virtual inheritance gives a class that joins this with a shared implementation of the base just
// one ILobbyMessageManager, so that implementation serves this interface too.
class IOnlineLobbyMessageManager : public virtual ILobbyMessageManager {};
class IOfflineLobbyMessageManager : public virtual ILobbyMessageManager {};

} // namespace Corvanta
