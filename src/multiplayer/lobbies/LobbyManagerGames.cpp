#include "app/logging/M.h"
#include "core/Log.h"
#include "multiplayer/client/AIUserIdProvider.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/lobbies/LobbyManager.h"
#include "multiplayer/lobbies/SeatsSatAt.h"
#include "multiplayer/records/service/PlexorException.h"

namespace Corvanta {
namespace {

LobbyPtr WithoutCaching(const std::optional<LobbyInfo>& answer) {
    return answer ? std::make_shared<LobbyData>(LobbyData::FromLobbyInfo(*answer)) : nullptr;
}

} // namespace

Task<LobbyPtr> LobbyManager::MarkGameAsStartedAsync(std::string gameId) {
    LobbyPtr lobby = RequireCached(gameId);
    if (IsRefused(lobby->LobbyRoomData.GameMode, "MarkGameAsStartedAsync"))
        co_return nullptr;
    try {
        co_return co_await SeatAndStart(lobby);
    } catch (const Plexor::Values::Lobby::PlexorException&) {
        // The service starts no table with a member it has no seat for: somebody who joined while the seats
        // were on their way. The lobby as it is now is seated once more, as a second press of Start would.
    }
    lobby = co_await RefreshLobbyAsync(gameId);
    if (!lobby)
        co_return nullptr;
    co_return co_await SeatAndStart(lobby);
}

Task<LobbyPtr> LobbyManager::SeatAndStart(LobbyPtr lobby) {
    const GameModeType mode = lobby->LobbyRoomData.GameMode;
    if (lobby->IsPublic()) {
        if (!lobby->CanHostStartGame()) {
            Log::Error("LobbyManager: MarkGameAsStartedAsync: No other players ready. Returning original");
            co_return lobby;
        }
        lobby = co_await DropUnreadyPlayers(lobby);
    }

    lobby->AssignPlayerIds();
    co_await MessagesFor(mode).UpdateAllLobbyUserDataAsync(lobby->GameId, GetUserId(mode), lobby->UserData);
    co_return Cache(co_await MessagesFor(mode).StartGameAsync(lobby->GameId));
}

Task<LobbyPtr> LobbyManager::DropUnreadyPlayers(LobbyPtr lobby) {
    std::optional<LobbyInfo> answer;
    for (const LobbyUserData& player : lobby->UserData.Values())
        if (!player.IsReady)
            answer = co_await Online().LeaveGameAsync(lobby->GameId, player.UserId);
    co_return answer ? WithoutCaching(answer) : lobby;
}

Task<LobbyPtr> LobbyManager::MarkGameAsFinishedAsync(std::string gameId) {
    const GameModeType mode = RequireCached(gameId)->LobbyRoomData.GameMode;
    if (IsRefused(mode, "MarkGameAsFinishedAsync"))
        co_return nullptr;
    try {
        co_return WithoutCaching(co_await MessagesFor(mode).FinishGameAsync(gameId));
    } catch (const std::exception&) {
        Log::Error("Failed to mark game as finished " + gameId);
        Log::Exception(std::current_exception());
        co_return nullptr;
    }
}

Task<LobbyPtr> LobbyManager::FindLobbyToLeave(std::string gameId) {
    LobbyPtr lobby = GetCachedLobbyData(gameId);
    if (!lobby)
        lobby = WithoutCaching(co_await m_OfflineLobbyMessageManager.GetLobbyAsync(gameId));
    if (!lobby && m_OnlineLobbyMessageManager)
        lobby = WithoutCaching(co_await Online().GetLobbyAsync(gameId));
    if (!lobby)
        M::LogError("LobbyManager", "Couldn't leave lobby with ID: " + gameId + ". Lobby not found.");
    co_return lobby;
}

Task<> LobbyManager::LeavePreGameLobby(std::string gameId) {
    const LobbyPtr lobby = co_await FindLobbyToLeave(gameId);
    if (!lobby || IsRefused(lobby->LobbyRoomData.GameMode, "LeaveGame", "Returning"))
        co_return;
    const GameModeType mode = lobby->LobbyRoomData.GameMode;
    if (lobby->LobbyState != LobbyState::WaitingForPlayers) {
        Log::Warning("LobbyManager: LeaveGame: Player can not remove themselves from lobby that has already "
                     "started, use Resign Game instead");
        co_return;
    }

    co_await MessagesFor(mode).LeaveGameAsync(gameId, GetUserId(mode));
    co_await WebsocketFor(mode).LeaveGroupAsync(gameId);
}

Task<> LobbyManager::ResignGame(std::string gameId) {
    const LobbyPtr lobby = co_await FindLobbyToLeave(gameId);
    if (!lobby || IsRefused(lobby->LobbyRoomData.GameMode, "LeaveGameAndReplaceWithAi", "Returning"))
        co_return;
    const GameModeType mode = lobby->LobbyRoomData.GameMode;
    // The player leaves of their own accord: nobody need tell them of it when they come back.
    SeatsSatAt::Forget(GetUserId(mode), gameId);
    const LobbyUserData* player = lobby->GetPlayerData(GetUserId(mode));
    if (!player) {
        Log::Error(fmt::format("Resign: Failed because player {0} was not in the lobby: {1}", GetUserId(mode),
                               lobby->ToString()));
        co_return;
    }

    // The seat is handed over in the lobby found above even when it came from the service rather than the
    // cache: refusing for want of a cached copy would leave a player who asked to resign in the game, with
    // their turns running out, and in its group.
    if (HaveGameInProgress(lobby))
        co_await ReplaceWithAI(lobby, *player);
    else
        Log::Error(fmt::format("Resign Game called for not in progress game {0}", lobby->LobbyState));
    co_await WebsocketFor(mode).LeaveGroupAsync(gameId);
}

Task<> LobbyManager::SwapForAIPlayer(std::string gameId, LobbyUserData previousUserData, PlayerIdType) {
    co_await ReplaceWithAI(RequireCached(gameId), previousUserData);
}

Task<> LobbyManager::ReplaceWithAI(LobbyPtr lobby, LobbyUserData leaver) {
    // Friends know who left, so there is no point in hiding it from them.
    const auto replacement = LobbyUserData::CreateReplacementAI(leaver, !lobby->IsOnlineWithFriends(),
                                                                m_AIUserIdProvider.GenerateUserId());
    try {
        Cache(co_await MessagesFor(lobby->LobbyRoomData.GameMode)
                  .LeaveGameAndReplaceWithAiAsync(lobby->GameId, leaver.UserId, replacement.UserId,
                                                  replacement));
    } catch (const Plexor::Values::Lobby::UserNotFoundInLobbyException&) {
        Log::Info("LobbyManager.SwapForAIPlayer UserNotFoundInLobbyException: another user has submitted a "
                  "LeaveGameAndReplaceWithAiAsync request first.");
    }
}

} // namespace Corvanta
