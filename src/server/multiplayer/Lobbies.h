#pragma once

#include "multiplayer/records/service/Requests.h"
#include "server/http/FailureLimit.h"
#include "server/multiplayer/Accounts.h"
#include "server/multiplayer/PushChannel.h"

namespace Corvanta::Server {

using namespace Plexor::Values::Lobby;

// A household's phones may mistype a few codes at once; a guesser of the 100,000 phones' codes needs
// a month.
inline constexpr int kWrongRoomCodeBurst = 10;
inline constexpr TimeSpan kWrongRoomCodeInterval = TimeSpan::FromSeconds(30);

/// What players may do with lobbies. Every operation checks first and then changes, so a refusal,
/// which is a `PlexorException`, leaves no trace. Every change is stored and pushed.
class Lobbies {
public:
    /// `isOver` tells whether a game's moves have ended it, by the rules; `handedOver` settles what a seat
    /// handed to the computer owes the game, under the lobby's lock, once the lobby is written.
    Lobbies(Database& database, LobbyStore& store, PushChannel& channel,
            std::function<bool(const std::string& gameId)> isOver,
            std::function<void(const Caller& caller, const Lobby& lobby)> handedOver)
        : m_Store(store),
          m_Channel(channel),
          m_IsOver(std::move(isOver)),
          m_HandedOver(std::move(handedOver)),
          m_WrongRoomCodes(database, "wrong room codes", kWrongRoomCodeBurst, kWrongRoomCodeInterval),
          m_HubAccounts(database) {}

    // Anybody may read.
    LobbyInfo Read(const Caller& caller, const PlayerRequestsLobbyArgs& args);
    LobbyInfo ReadByRoomCode(const Caller& caller, const PlayerRequestsLobbyByRoomCodeArgs& args);
    PlayerRequestsLobbiesResult ReadMany(const Caller& caller, const PlayerRequestsLobbiesArgs& args);
    std::vector<LobbyInfo> ListPublic(const Caller& caller, const PlayerRequestsPublicLobbiesArgs& args);
    std::vector<LobbyInfo> ListInviteOnly(const Caller& caller,
                                          const PlayerRequestsInviteOnlyLobbiesArgs& args);
    std::vector<LobbyInfo> ListInProgress(const Caller& caller,
                                          const PlayerRequestsInProgressLobbiesArgs& args);
    std::vector<LobbyInfo> ListOwn(const Caller& caller, const PlayerRequestsAllTheirOnlineLobbiesArgs& args);

    // Coming and going.
    LobbyInfo Create(const Caller& caller, const PlayerCreatesLobbyArgs& args);
    LobbyInfo Join(const Caller& caller, const PlayerJoinsLobbyArgs& args);
    LobbyInfo JoinByRoomCode(const Caller& caller, const PlayerJoinsLobbyByRoomCodeArgs& args);
    LobbyInfo Leave(const Caller& caller, const PlayerLeavesLobbyArgs& args);
    LobbyInfo Replace(const Caller& caller, const PlayerLeavesGameAndReplaceWithAiArgs& args);

    // Changes by members.
    LobbyInfo UpdateSetup(const Caller& caller, const PlayerUpdatesLobbyDataArgs& args);
    LobbyInfo UpdateSeat(const Caller& caller, const PlayerUpdatesUserDataArgs& args);
    LobbyInfo UpdateSeats(const Caller& caller, const PlayerUpdatesAllUserDataArgs& args);
    LobbyInfo Start(const Caller& caller, const PlayerStartsGameArgs& args);
    LobbyInfo Finish(const Caller& caller, const PlayerFinishesGameArgs& args);

    // Who is at the table.
    LobbyInfo Connect(const Caller& caller, const PlayerConnectsToGameArgs& args);
    LobbyInfo Disconnect(const Caller& caller, const PlayerDisconnectsFromGameArgs& args);
    LobbyInfo ListConnected(const Caller& caller, const PlayerRequestsListOfConnectedPlayersArgs& args);

    /// A deleted account leaves every lobby still waiting for players, as if it had left each itself; the
    /// games under way keep their seats, since every device relies on their number.
    void RemoveFromWaitingLobbies(const std::string& userId);

private:
    Lobby Load(const std::string& gameId);
    /// Wrong codes are limited by account and by network, so that nobody can try them all and sit down
    /// at somebody's table; a caller past the limit is told that there is no such lobby.
    Lobby LoadByRoomCode(const Caller& caller, const std::string& roomCode);
    Lobby LoadAsMember(const Caller& caller, const std::string& gameId);
    LobbyInfo Publish(Lobby lobby);
    LobbyInfo Poll(const Caller& caller, const Lobby& lobby);
    LobbyInfo SetConnected(Lobby lobby, const std::string& userId, bool isConnected);
    std::string FreeRoomCode(std::string wanted);
    std::vector<LobbyInfo> Select(const std::vector<Lobby>& lobbies, std::optional<int> maxResults,
                                  const std::function<bool(const Lobby&)>& matches) const;
    /// Whether a block stands between the caller, with the blocks that `blocked` holds, and a member: the
    /// members' blocks are read as the hub keeps them now, besides those that their devices sent.
    bool HasBlockWith(const Lobby& lobby, const Caller& caller, const std::vector<std::string>& blocked);

    LobbyStore& m_Store;
    PushChannel& m_Channel;
    std::function<bool(const std::string&)> m_IsOver;
    std::function<void(const Caller&, const Lobby&)> m_HandedOver;
    FailureLimit m_WrongRoomCodes;
    HubAccounts m_HubAccounts;
};

/// Refuses a request that speaks for somebody other than its caller.
void RequireSelf(const Caller& caller, const std::string& userId);

} // namespace Corvanta::Server
