/*
 * Declares the one implementation of the lobby requests, written against the general
 * ILobbyAdapter, and two thin classes that tie it to an online or an offline adapter. The thin
 * classes add no behaviour: they fix the adapter's type at construction and carry a separate
 * interface each, by which other code can ask for one or the other. The interface is a virtual
 * base of the implementation, so a class that also reaches it by another virtual path holds it
 * once.
 */
#pragma once

#include "multiplayer/client/ILobbyAdapter.h"
#include "multiplayer/lobbies/messages/ILobbyMessageManager.h"

namespace Corvanta {

class IInternetConnectionManager;

/// Losing the internet cancels the requests in flight, so that nobody waits for their time-outs.
class LobbyMessageManagerBase : public virtual ILobbyMessageManager, public Tracked {
public:
    ListAnswer GetPublicLobbiesAsync(Id userId, Ids blockedUserIds, int maxResults,
                                     const LobbyFilter& filter) override;
    ListAnswer GetInProgressLobbiesAsync(Id userId) override;
    ListAnswer GetAllMyOnlineLobbiesAsync(Id userId) override;
    ListAnswer GetLobbiesAsync(Ids gameIds) override;
    Answer GetLobbyAsync(Id gameId) override;
    Answer PlayerRequestsLobbyByRoomCodeAsync(Id roomCode) override;

    // Both player limits are optional integers side by side, so a swapped pair compiles unnoticed.
    // An empty optional differs from zero, and the same goes for the lifetime.
    Answer CreateGameAsync(Id userId, const LobbyUserData& host, const GameSetupInformation& roomData,
                           LobbyVisibility visibility, Ids blockedUserIds, Id roomCode,
                           std::optional<TimeSpan> lifetime, std::optional<int> hardPlayerLimit,
                           std::optional<int> softPlayerLimit) override;
    Answer JoinGameAsync(Id gameId, const LobbyUserData& member, Ids blockedUserIds) override;
    Answer JoinGameByRoomCodeAsync(Id roomCode, const LobbyUserData& member, Ids blockedUserIds) override;
    Answer LeaveGameAsync(Id gameId, Id userId) override;
    Answer LeaveGameAndReplaceWithAiAsync(Id gameId, Id userId, Id aiId, const LobbyUserData& ai) override;

    Answer UpdateLobbyRoomDataAsync(Id gameId, const GameSetupInformation& roomData) override;
    Answer UpdateLobbyUserDataAsync(Id gameId, Id userId, const LobbyUserData& member) override;
    Answer UpdateAllLobbyUserDataAsync(Id gameId, Id userId,
                                       const OrderedMap<std::string, LobbyUserData>& members) override;
    Answer StartGameAsync(Id gameId) override;
    Answer FinishGameAsync(Id gameId) override;

    // These three take the user before the game, while LeaveGameAsync and the updates take the
    // game first. Both are of type Id, so the compiler does not catch a swap.
    Answer ConnectToGameAsync(Id userId, Id gameId, Id connectionId) override;
    Answer DisconnectFromGameAsync(Id userId, Id gameId) override;
    Answer RequestListOfConnectedPlayersAsync(Id userId, Id gameId) override;

    void CancelAllRequests() override;

protected:
    LobbyMessageManagerBase(Plexor::Client::ILobbyAdapter& adapter, IInternetConnectionManager& internet);

private:
    // Held by reference: the adapter has to outlive this manager.
    Plexor::Client::ILobbyAdapter& m_LobbyAdapter;
};

class OnlineLobbyMessageManager : public LobbyMessageManagerBase, public IOnlineLobbyMessageManager {
public:
    OnlineLobbyMessageManager(Plexor::Client::IOnlineLobbyAdapter& adapter,
                              IInternetConnectionManager& internet)
        : LobbyMessageManagerBase(adapter, internet) {}
};

class OfflineLobbyMessageManager : public LobbyMessageManagerBase, public IOfflineLobbyMessageManager {
public:
    OfflineLobbyMessageManager(Plexor::Client::IOfflineLobbyAdapter& adapter,
                               IInternetConnectionManager& internet)
        : LobbyMessageManagerBase(adapter, internet) {}
};

/// The simulator differs only in the adapter that it binds.
using SimulationLobbyMessageManager = OfflineLobbyMessageManager;

} // namespace Corvanta
