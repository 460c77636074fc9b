/*
 * Records in the cached lobby how far a player has processed a game's events, then passes the
 * changed seat to the lobby manager. Reading looks at the same cached seat, so both ways depend on
 * the lobby being cached; if it is not, FindLobby logs it and the callers give up.
 */
#include "multiplayer/messages/GameProgressTracker.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "multiplayer/lobbies/ILobbyManager.h"

namespace Corvanta {
namespace {

void LogProblem(const std::string& text) {
    Log::Error("GameProgressTracker.UpdateProgress - " + text);
}

} // namespace

void GameProgressTracker::UpdateProgress(const std::string& gameId, const std::string& userId, int eventId) {
    // The shared pointer keeps the lobby alive while the raw seat pointer below is in use.
    const auto lobby = FindLobby(gameId);
    if (!lobby)
        return;
    LobbyUserData* seat = lobby->GetPlayerData(userId);
    if (!seat)
        return Log::Info("GameProgressTracker.UpdateProgress - Can't update progress for UserId: " + userId +
                         " as they are not in the lobby");

    // Written to the cached seat before it is sent, so GetLastProcessedGameEventId returns the new
    // value at once. The value is taken as given: 5 after 7 stores 5.
    seat->LastProcessedEventId = eventId;
    Send(gameId, userId, *seat);
}

void GameProgressTracker::Send(const std::string& gameId, const std::string& userId,
                               const LobbyUserData& seat) {
    Log::Info(fmt::format("Recording progress for UserId: {0} with eventId: {1}", userId,
                          seat.LastProcessedEventId));
    try {
        m_LobbyManager.UpdateUserDataAsync(gameId, userId, seat);
    } catch (const std::exception& error) {
        LogProblem(fmt::format("Failed to update progress for UserId: {0} with exception: {1}", userId,
                               error.what()));
    }
}

int GameProgressTracker::GetLastProcessedGameEventId(const std::string& gameId, const std::string& userId) {
    const auto lobby = FindLobby(gameId);
    if (!lobby)
        return -1;
    if (const LobbyUserData* seat = lobby->GetPlayerOrSpectatorData(userId))
        return seat->LastProcessedEventId;
    LogProblem("UserId: " + userId + " not found in the lobby");
    return -1;
}

std::shared_ptr<LobbyData> GameProgressTracker::FindLobby(const std::string& gameId) {
    auto lobby = m_LobbyManager.GetCachedLobbyData(gameId);
    if (!lobby)
        LogProblem("No cached lobby date for gameId: " + gameId);
    return lobby;
}

} // namespace Corvanta
