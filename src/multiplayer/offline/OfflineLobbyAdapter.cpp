/*
 * Answers lobby requests from LobbyStorage. Most changes take one path: Require fetches a copy,
 * the copy is changed, and Settle saves it under a new revision or deletes the stored one. Since
 * only a copy is changed, a step that throws before Settle leaves the store as it was. A lobby
 * shows up in the lists only between PlayerStartsGameAsync and its end, but can be found by id or
 * room code before that.
 */
#include "multiplayer/offline/OfflineLobbyAdapter.h"

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "multiplayer/client/AIUserIdProvider.h"
#include "multiplayer/client/PlexorSettings.h"

namespace Corvanta::Plexor::Client {
namespace {

// The id's prefix is the only sign of a computer player, so an id without it counts as a person.
bool IsComputer(const std::string& userId) {
    return userId.starts_with(Providers::AIUserIdProvider::AI_USER_ID_PREFIX);
}

/// Every list shows only games in progress: those are the saved games.
LobbyListResult InProgress(std::vector<LobbyInfo> lobbies, std::optional<int> maxResults) {
    // Filtered before the limit is applied, so lobbies that are not shown use up none of it.
    std::erase_if(lobbies,
                  [](const LobbyInfo& lobby) { return lobby.LobbyState != LobbyState::GameInProgress; });
    // Of 5 games, a limit of 3 keeps the first 3, a limit of 9 keeps all 5 and -1 keeps none; no
    // limit keeps all. Without the upper bound, `resize` would add blank lobbies.
    lobbies.resize(std::clamp(maxResults.value_or(Count(lobbies)), 0, Count(lobbies)));
    return {std::move(lobbies)};
}

} // namespace

Task<AuthenticationResult> OfflineLobbyAdapter::PlayerAuthenticatesAsync(PlayerAuthenticatesArgs) {
    // There is no account to check on the device, so this succeeds for whoever asks.
    co_return {true};
}

// Finding lobbies.

Task<LobbyResult> OfflineLobbyAdapter::PlayerRequestsLobbyAsync(PlayerRequestsLobbyArgs args) {
    // A lobby that is not stored gives an empty result here, not a failure as in the changing
    // requests.
    co_return {m_LobbyStorage.Get(args.GameId)};
}

Task<LobbyResult>
OfflineLobbyAdapter::PlayerRequestsLobbyByRoomCodeAsync(PlayerRequestsLobbyByRoomCodeArgs args) {
    co_return {m_LobbyStorage.GetByRoomCode(args.RoomCode)};
}

Task<LobbyLookupResult> OfflineLobbyAdapter::PlayerRequestsLobbiesAsync(PlayerRequestsLobbiesArgs args) {
    LobbyLookupResult result;
    // Each id asked for ends up in one of the two lists, in the order given.
    for (const auto& gameId : args.GameIds) {
        if (const auto lobby = m_LobbyStorage.Get(gameId))
            result.LobbyInfo.push_back(*lobby);
        else
            result.LobbiesNotFound.push_back(gameId);
    }
    co_return result;
}

Task<LobbyListResult>
OfflineLobbyAdapter::PlayerRequestsPublicLobbiesAsync(PlayerRequestsPublicLobbiesArgs args) {
    // Visibility plays no part: every stored game in progress is listed.
    co_return InProgress(m_LobbyStorage.GetLobbies(), args.MaxResults);
}

Task<LobbyListResult>
OfflineLobbyAdapter::PlayerRequestsInProgressLobbiesAsync(PlayerRequestsInProgressLobbiesArgs args) {
    co_return InProgress(m_LobbyStorage.GetLobbiesForUser(args.UserId), args.MaxResults);
}

Task<LobbyListResult>
OfflineLobbyAdapter::PlayerRequestsInviteOnlyLobbiesAsync(PlayerRequestsInviteOnlyLobbiesArgs args) {
    // The same list as for games in progress, whatever the lobby's visibility.
    return PlayerRequestsInProgressLobbiesAsync({args.UserId, args.MaxResults});
}

Task<LobbyListResult>
OfflineLobbyAdapter::PlayerRequestsAllTheirOnlineLobbiesAsync(PlayerRequestsAllTheirOnlineLobbiesArgs args) {
    return PlayerRequestsInProgressLobbiesAsync({args.UserId});
}

// Entering and leaving one.

Task<LobbyResult> OfflineLobbyAdapter::PlayerCreatesLobbyAsync(PlayerCreatesLobbyArgs args) {
    // The creator is both the owner and the only user. Connecting is a separate request, so
    // `ConnectedPlayers` is not filled here.
    const LobbyInfo lobby{.GameId = Guid::New(),
                          .UserIds = {args.UserId},
                          .UserData = {{args.UserId, args.UserData}},
                          .LobbyOwnerId = args.UserId,
                          .LobbyRoomCode = args.LobbyRoomCode,
                          .LobbyData = args.LobbyData,
                          .LobbyVisibility = args.LobbyVisibility,
                          .LobbyState = LobbyState::WaitingForPlayers,
                          .CreationTime = Clock::UtcNow(),
                          .CrossPlayEnabled = true,
                          .LobbyPlatform = PlexorSettings::CurrentPlatform()};
    co_return Settle(lobby, Fate::Keep);
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerJoinsLobbyAsync(PlayerJoinsLobbyArgs args) {
    return Change(args.GameId, [&](LobbyInfo& lobby) { lobby.AddUser(args.UserId, args.UserData); });
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerJoinsLobbyByRoomCodeAsync(PlayerJoinsLobbyByRoomCodeArgs args) {
    // The code serves only to find the id; the joining itself is the same as by id.
    const auto lobby = m_LobbyStorage.GetByRoomCode(args.LobbyRoomCode);
    if (!lobby)
        throw LobbyDoesNotExistException();
    co_return co_await PlayerJoinsLobbyAsync({lobby->GameId, args.UserId, args.UserData});
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerLeavesLobbyAsync(PlayerLeavesLobbyArgs args) {
    LobbyInfo lobby = Require(args.GameId);
    // The user is removed first, so the check sees only those who stay. `all_of` is also true of
    // an empty list: the lobby is deleted when the last user leaves as well as when only computers
    // remain. With two people and a computer, it outlasts the first departure but not the second.
    const bool goesOn = lobby.RemoveUser(args.UserId) && !std::ranges::all_of(lobby.UserIds, IsComputer);
    co_return Settle(lobby, goesOn ? Fate::Keep : Fate::Delete);
}

Task<LobbyResult>
OfflineLobbyAdapter::PlayerLeavesGameAndReplaceWithAiAsync(PlayerLeavesGameAndReplaceWithAiArgs args) {
    LobbyInfo lobby = Require(args.GameId);
    // Only an empty lobby is deleted here. Unlike in PlayerLeavesLobbyAsync, one with nothing but
    // computers left goes on.
    if (lobby.RemoveUser(args.UserId) && lobby.UserIds.empty())
        co_return Settle(lobby, Fate::Delete);
    // The prefix is added only where it is missing; without it IsComputer would take the new
    // player for a person. Null user data becomes an empty object.
    lobby.AddUser(IsComputer(args.AiId) ? args.AiId
                                        : Providers::AIUserIdProvider::AI_USER_ID_PREFIX + args.AiId,
                  args.AiUserData.is_null() ? Json::Value(boost::json::object_kind) : args.AiUserData);
    co_return Settle(lobby, Fate::Keep);
}

// Changing it.

Task<LobbyResult> OfflineLobbyAdapter::PlayerUpdatesLobbyDataAsync(PlayerUpdatesLobbyDataArgs args) {
    return Change(args.GameId, [&](LobbyInfo& lobby) { lobby.UpdateLobbyData(args.LobbyData); });
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerUpdatesUserDataAsync(PlayerUpdatesUserDataArgs args) {
    return Change(args.GameId, [&](LobbyInfo& lobby) {
        // Only a user who already has data is updated. For anyone else nothing is added, though
        // the lobby is still saved with a new revision.
        if (Json::Value* seat = lobby.UserData.Find(args.UserId))
            *seat = args.UserData;
    });
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerUpdatesAllUserDataAsync(PlayerUpdatesAllUserDataArgs args) {
    return Change(args.GameId, [&](LobbyInfo& lobby) { lobby.UpdateUserData(args.UserData); });
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerStartsGameAsync(PlayerStartsGameArgs args) {
    // From here on the lists show the lobby, and disconnecting no longer deletes it.
    return Change(args.GameId, [](LobbyInfo& lobby) { lobby.UpdateLobbyState(LobbyState::GameInProgress); });
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerFinishesGameAsync(PlayerFinishesGameArgs args) {
    LobbyInfo lobby = Require(args.GameId);
    lobby.UpdateLobbyState(LobbyState::GameFinished);
    // The stored lobby goes, but the caller still gets the copy marked as finished.
    co_return Settle(lobby, Fate::Delete);
}

// Presence in its game.

Task<LobbyResult> OfflineLobbyAdapter::PlayerConnectsToGameAsync(PlayerConnectsToGameArgs args) {
    return Change(args.GameId, [&](LobbyInfo& lobby) {
        // Connecting twice must not list the player twice.
        if (!Contains(lobby.ConnectedPlayers, args.UserId))
            lobby.ConnectedPlayers.push_back(args.UserId);
    });
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerDisconnectsFromGameAsync(PlayerDisconnectsFromGameArgs args) {
    // Not Require: a player may disconnect after the lobby was deleted, as when the game has
    // finished, and that gives an empty result instead of a failure.
    auto lobby = m_LobbyStorage.Get(args.GameId);
    if (!lobby)
        co_return {};
    std::erase(lobby->ConnectedPlayers, args.UserId);
    // No list shows a lobby that never started, so nobody could come back to it.
    co_return Settle(*lobby, lobby->LobbyState == LobbyState::WaitingForPlayers ? Fate::Delete : Fate::Keep);
}

Task<LobbyResult> OfflineLobbyAdapter::PlayerRequestsListOfConnectedPlayersAsync(
    PlayerRequestsListOfConnectedPlayersArgs args) {
    return PlayerRequestsLobbyAsync({args.GameId});
}

// Hands out a copy, so changes to it count only once Settle has saved them.
LobbyInfo OfflineLobbyAdapter::Require(const std::string& gameId) {
    if (auto lobby = m_LobbyStorage.Get(gameId))
        return std::move(*lobby);
    throw LobbyDoesNotExistException();
}

// Numbered as the service numbers its copies, so that the lobby manager keeps the newer of two here too.
LobbyResult OfflineLobbyAdapter::Settle(LobbyInfo lobby, Fate fate) {
    if (fate == Fate::Keep) {
        // Raised before saving, so the stored and the returned copy carry the same number: a lobby
        // read at revision 4 is saved and returned as 5. A deleted one keeps its number.
        ++lobby.Revision;
        m_LobbyStorage.Save(lobby);
    } else
        m_LobbyStorage.Delete(lobby.GameId);
    return {std::move(lobby)};
}

// A coroutine only so that a failure ends up in the task. It never waits, so `change` may borrow.
Task<LobbyResult> OfflineLobbyAdapter::Change(std::string gameId, std::function<void(LobbyInfo&)> change) {
    LobbyInfo lobby = Require(gameId);
    change(lobby);
    co_return Settle(lobby, Fate::Keep);
}

} // namespace Corvanta::Plexor::Client
