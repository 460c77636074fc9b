/*
 * Turns each lobby call into a request for the Plexor adapter and strips the answer down to its
 * lobby records. Game records pass through JsonOf() on the way out, and results through the
 * Unwrap() overload for their type on the way back. The methods check no arguments and keep no
 * answers. The constructor also listens to the internet connection, so that losing it cancels what
 * is still running.
 */
#include "multiplayer/lobbies/messages/LobbyMessageManagers.h"

#include "core/data/Json.h"
#include "multiplayer/connection/IInternetConnectionManager.h"

namespace Corvanta {
namespace {

using namespace Plexor::Values::Lobby;
using Answer = ILobbyMessageManager::Answer;
using ListAnswer = ILobbyMessageManager::ListAnswer;

// Absent values are written as null and not left out, so a field that was cleared still shows in
// what is sent.
Json::Value JsonOf(const auto& record) {
    return Json::ToValue(record, {.WriteNulls = true});
}

// The task is taken by value, so that it lives in the coroutine until it is awaited; a reference
// to the caller's temporary would be dead by then. The adapter has already been called at this
// point, while the caller's references still held. An exception from the request passes on to
// whoever awaits the answer.
Answer Unwrap(Task<LobbyResult> request) {
    co_return (co_await request).LobbyInfo;
}

ListAnswer Unwrap(Task<LobbyListResult> request) {
    co_return (co_await request).Lobbies;
}

// The field has the same name as in LobbyResult but holds a list here, so the overload must go by
// the result type.
ListAnswer Unwrap(Task<LobbyLookupResult> request) {
    co_return (co_await request).LobbyInfo;
}

} // namespace

LobbyMessageManagerBase::LobbyMessageManagerBase(Plexor::Client::ILobbyAdapter& adapter,
                                                 IInternetConnectionManager& internet)
    : m_LobbyAdapter(adapter) {
    // The handler keeps a bare pointer to this object, so it must not run after the object is
    // gone. Only the loss of the connection does something: requests cancelled by it are not sent
    // again when it returns.
    internet.OnInternetReachabilityChanged.Add(this, [this](bool isReachable) {
        if (!isReachable)
            CancelAllRequests();
    });
}

// No list of running requests is kept here, so a single one can't be cancelled.
void LobbyMessageManagerBase::CancelAllRequests() {
    m_LobbyAdapter.CancelAllRequests();
}

ListAnswer LobbyMessageManagerBase::GetPublicLobbiesAsync(Id userId, Ids blockedUserIds, int maxResults,
                                                          const LobbyFilter& filter) {
    // Only the filter's Values go out. C++ wants named fields in the order of their declaration,
    // so the order in these requests can't be changed freely, and a field left out silently takes
    // its default.
    return Unwrap(m_LobbyAdapter.PlayerRequestsPublicLobbiesAsync({.UserId = userId,
                                                                   .MaxResults = maxResults,
                                                                   .Filter = filter.Values,
                                                                   .BlockedUserIds = blockedUserIds}));
}

ListAnswer LobbyMessageManagerBase::GetInProgressLobbiesAsync(Id userId) {
    return Unwrap(m_LobbyAdapter.PlayerRequestsInProgressLobbiesAsync({.UserId = userId}));
}

ListAnswer LobbyMessageManagerBase::GetAllMyOnlineLobbiesAsync(Id userId) {
    return Unwrap(m_LobbyAdapter.PlayerRequestsAllTheirOnlineLobbiesAsync({.UserId = userId}));
}

// This result is a LobbyLookupResult, unlike the other list requests, which give a
// LobbyListResult.
ListAnswer LobbyMessageManagerBase::GetLobbiesAsync(Ids gameIds) {
    return Unwrap(m_LobbyAdapter.PlayerRequestsLobbiesAsync({.GameIds = gameIds}));
}

Answer LobbyMessageManagerBase::GetLobbyAsync(Id gameId) {
    return Unwrap(m_LobbyAdapter.PlayerRequestsLobbyAsync({.GameId = gameId}));
}

Answer LobbyMessageManagerBase::PlayerRequestsLobbyByRoomCodeAsync(Id roomCode) {
    return Unwrap(m_LobbyAdapter.PlayerRequestsLobbyByRoomCodeAsync({.RoomCode = roomCode}));
}

Answer LobbyMessageManagerBase::CreateGameAsync(Id userId, const LobbyUserData& host,
                                                const GameSetupInformation& roomData,
                                                LobbyVisibility visibility, Ids blockedUserIds, Id roomCode,
                                                std::optional<TimeSpan> lifetime,
                                                std::optional<int> hardPlayerLimit,
                                                std::optional<int> softPlayerLimit) {
    // The creator is made the owner: userId fills both fields. It is not compared with
    // host.UserId, so keeping the two alike is up to the caller.
    return Unwrap(m_LobbyAdapter.PlayerCreatesLobbyAsync({
        .UserId = userId,
        .UserData = JsonOf(host),
        .LobbyOwnerId = userId,
        .LobbyRoomCode = roomCode,
        .LobbyData = JsonOf(roomData),
        .LobbyVisibility = visibility,
        .LobbyTtl = lifetime,
        .HardPlayerLimit = hardPlayerLimit,
        .SoftPlayerLimit = softPlayerLimit,
        .BlockedUserIds = blockedUserIds,
    }));
}

Answer LobbyMessageManagerBase::JoinGameAsync(Id gameId, const LobbyUserData& member, Ids blockedUserIds) {
    // The id goes out twice, as a field of its own and inside the member's JSON. Both come from
    // the same record, so they can't differ.
    return Unwrap(m_LobbyAdapter.PlayerJoinsLobbyAsync({.GameId = gameId,
                                                        .UserId = member.UserId,
                                                        .UserData = JsonOf(member),
                                                        .BlockedUserIds = blockedUserIds}));
}

Answer LobbyMessageManagerBase::JoinGameByRoomCodeAsync(Id roomCode, const LobbyUserData& member,
                                                        Ids blockedUserIds) {
    return Unwrap(m_LobbyAdapter.PlayerJoinsLobbyByRoomCodeAsync({.UserId = member.UserId,
                                                                  .UserData = JsonOf(member),
                                                                  .LobbyRoomCode = roomCode,
                                                                  .BlockedUserIds = blockedUserIds}));
}

Answer LobbyMessageManagerBase::LeaveGameAsync(Id gameId, Id userId) {
    return Unwrap(m_LobbyAdapter.PlayerLeavesLobbyAsync({.GameId = gameId, .UserId = userId}));
}

Answer LobbyMessageManagerBase::LeaveGameAndReplaceWithAiAsync(Id gameId, Id userId, Id aiId,
                                                               const LobbyUserData& ai) {
    // The computer's id and its record travel side by side, and nothing here compares aiId with
    // ai.UserId.
    return Unwrap(m_LobbyAdapter.PlayerLeavesGameAndReplaceWithAiAsync(
        {.GameId = gameId, .UserId = userId, .AiId = aiId, .AiUserData = JsonOf(ai)}));
}

// The record is sent whole and not as a difference, so fields that the caller left at their
// defaults go out as well.
Answer LobbyMessageManagerBase::UpdateLobbyRoomDataAsync(Id gameId, const GameSetupInformation& roomData) {
    return Unwrap(
        m_LobbyAdapter.PlayerUpdatesLobbyDataAsync({.GameId = gameId, .LobbyData = JsonOf(roomData)}));
}

// Here userId names the member, not member.UserId as in the join calls.
Answer LobbyMessageManagerBase::UpdateLobbyUserDataAsync(Id gameId, Id userId, const LobbyUserData& member) {
    return Unwrap(m_LobbyAdapter.PlayerUpdatesUserDataAsync(
        {.GameId = gameId, .UserId = userId, .UserData = JsonOf(member)}));
}

Answer
LobbyMessageManagerBase::UpdateAllLobbyUserDataAsync(Id gameId, Id userId,
                                                     const OrderedMap<std::string, LobbyUserData>& members) {
    // Each record becomes JSON under its own member id, so members p1 and p2 give two values under
    // p1 and p2. An empty map is still sent, as an empty one. The move spares a copy of all that
    // JSON, and records is not used afterwards.
    UserDataMap records;
    for (const auto& [memberId, member] : members)
        records[memberId] = JsonOf(member);
    return Unwrap(m_LobbyAdapter.PlayerUpdatesAllUserDataAsync(
        {.GameId = gameId, .UserId = userId, .UserData = std::move(records)}));
}

// Starting and finishing send just the game id, so the request does not say which player asked.
Answer LobbyMessageManagerBase::StartGameAsync(Id gameId) {
    return Unwrap(m_LobbyAdapter.PlayerStartsGameAsync({.GameId = gameId}));
}

Answer LobbyMessageManagerBase::FinishGameAsync(Id gameId) {
    return Unwrap(m_LobbyAdapter.PlayerFinishesGameAsync({.GameId = gameId}));
}

Answer LobbyMessageManagerBase::ConnectToGameAsync(Id userId, Id gameId, Id connectionId) {
    // The fields are named because all three ids are strings, and their order here differs from
    // that of the parameters.
    return Unwrap(m_LobbyAdapter.PlayerConnectsToGameAsync(
        {.UserId = userId, .ConnectionId = connectionId, .GameId = gameId}));
}

Answer LobbyMessageManagerBase::DisconnectFromGameAsync(Id userId, Id gameId) {
    return Unwrap(m_LobbyAdapter.PlayerDisconnectsFromGameAsync({.UserId = userId, .GameId = gameId}));
}

// Despite the name, the answer is a lobby record like the others and not a list of players.
Answer LobbyMessageManagerBase::RequestListOfConnectedPlayersAsync(Id userId, Id gameId) {
    return Unwrap(
        m_LobbyAdapter.PlayerRequestsListOfConnectedPlayersAsync({.UserId = userId, .GameId = gameId}));
}

} // namespace Corvanta
