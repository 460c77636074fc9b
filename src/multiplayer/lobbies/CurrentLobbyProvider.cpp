/*
 * Tracks which lobby the player is in and takes the player out of it again. LeaveLobby starts
 * Leave, which picks the online or offline message manager by the lobby's kind, waits for the
 * disconnect and only then clears the shared m_LobbyData. The online path forgives one failure, a
 * lobby that no longer exists, and only when the lobby manager's cache shows that just computer
 * players were left in it.
 */
#include "multiplayer/lobbies/CurrentLobbyProvider.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/messages/ILobbyMessageManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/service/PlexorException.h"

namespace Corvanta {
namespace {

void Warn(std::string_view text) {
    Log::Warning(fmt::format("CurrentLobbyProvider: LeaveLobby: {0}", text));
}

} // namespace

CurrentLobbyProvider::CurrentLobbyProvider(IPlayerNetworkIdManager& networkIds,
                                           IOnlineLobbyMessageManager& onlineMessages,
                                           IOfflineLobbyMessageManager& offlineMessages,
                                           ILobbyManager& lobbyManager)
    : m_OnlineLobbyMessageManager(onlineMessages),
      m_OfflineLobbyMessageManager(offlineMessages),
      m_LobbyManager(lobbyManager),
      m_PlayerNetworkIdManager(networkIds) {}

std::optional<std::string> CurrentLobbyProvider::CurrentGameId() const {
    return m_LobbyData ? std::optional(m_LobbyData->GameId) : std::nullopt;
}

void CurrentLobbyProvider::LeaveLobby() {
    if (m_LobbyData)
        Leave(m_LobbyData);
}

// Holds the lobby by its own pointer, because SetCurrentLobby may change m_LobbyData during the
// wait. An exception from either disconnect skips the last step, so the lobby then stays current.
Task<> CurrentLobbyProvider::Leave(LobbyPtr lobby) {
    const std::string userId = m_PlayerNetworkIdManager.GetForGameMode(*lobby).value_or("");
    if (lobby->IsMultiplayer()) {
        Warn("Disconnecting from online game [" + lobby->GameId + "]");
        co_await DisconnectOnline(userId, lobby->GameId);
    } else {
        Warn("Disconnecting from offline game [" + lobby->GameId + "]");
        co_await m_OfflineLobbyMessageManager.DisconnectFromGameAsync(userId, lobby->GameId);
    }

    // The player may be in the next lobby by now.
    if (m_LobbyData == lobby)
        m_LobbyData = nullptr;
}

Task<> CurrentLobbyProvider::DisconnectOnline(std::string userId, std::string gameId) {
    try {
        co_await m_OnlineLobbyMessageManager.DisconnectFromGameAsync(userId, gameId);
    } catch (const Plexor::Values::Lobby::LobbyDoesNotExistException&) {
        // The service removes a lobby as its last person resigns, which comes just before leaving it.
        if (!HadOnlyComputerPlayers(gameId))
            throw;
    }
}

// Works from the cached record, since the service has none to give by now. With 3 user ids and 3
// computer players the answer is true; with 4 ids and 3 computer players a human is left and it is
// false.
bool CurrentLobbyProvider::HadOnlyComputerPlayers(const std::string& gameId) const {
    const LobbyPtr lobby = m_LobbyManager.GetCachedLobbyData(gameId);
    // An uncached lobby proves nothing, so it counts as false and DisconnectOnline rethrows.
    if (!lobby) {
        Warn("OnlineGame: Cannot find cached lobby");
        return false;
    }
    if (Count(lobby->UserIds) == lobby->AiCount())
        return true;
    Warn(fmt::format(
        "OnlineGame: Game still contains AI players: PlayerCount: [{0}] AICount: [{1}] HumanCount: [{2}]",
        lobby->UserIds.size(), lobby->AiCount(), lobby->HumanCount()));
    Warn("CachedLobby: [" + Json::Write(*lobby) + "]");
    return false;
}

} // namespace Corvanta
