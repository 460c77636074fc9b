/*
 * Fetches lobbies through the online or offline message manager and keeps the newest known record
 * of each in m_Lobbies. A request for a known game goes through Request, which finds the cached
 * lobby, checks the sign-in, picks the transport by game mode and caches the answer; the list
 * queries address a transport directly. Answers and pushed updates both end in Take, which uses
 * m_Revisions to stop a late, older record from overwriting a newer one. Records given to
 * CacheLobby directly skip that check.
 */
#include "multiplayer/lobbies/LobbyManager.h"

#include "app/logging/LoggingManager.h"
#include "app/logging/M.h"
#include "core/Log.h"
#include "core/data/Json.h"
#include "hub/core/HubManager.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"

#include <limits>

namespace Corvanta {
namespace {

constexpr std::string_view kEmptyList = "Returning empty list";

// Both failures are std::out_of_range, the type callers also get for a game that is not cached, so
// one handler covers them all.
template <typename Service>
Service& Route(const std::map<GameModeType, Service*>& routes, GameModeType mode) {
    const auto found = routes.find(mode);
    if (found == routes.end())
        throw std::out_of_range(fmt::format("There are no lobbies of the game mode {0}", mode));
    // Only the online entry can be null: the constructor takes the offline service by reference.
    if (!found->second)
        throw std::out_of_range("There are no online lobbies in this program");
    return *found->second;
}

} // namespace

LobbyManager::LobbyManager(IOfflineLobbyMessageManager& offlineMessages,
                           IOnlineLobbyMessageManager* onlineMessages, IPlayerNetworkIdManager& networkIds,
                           DataProvider& dataProvider,
                           Plexor::Client::IOnlineMultiplayerWebsocket& onlineWebsocket,
                           Plexor::Client::IOfflineMultiplayerWebsocket& offlineWebsocket,
                           Plexor::Client::Providers::IAIUserIdProvider& aiUserIds, HubManager& hub,
                           LeaderboardManager* leaderboards)
    : m_OfflineLobbyMessageManager(offlineMessages),
      m_OnlineLobbyMessageManager(onlineMessages),
      m_PlayerNetworkIdManager(networkIds),
      m_DataProvider(dataProvider),
      m_OnlineMultiplayerWebsocket(onlineWebsocket),
      m_OfflineMultiplayerWebsocket(offlineWebsocket),
      m_AIUserIdProvider(aiUserIds),
      m_HubManager(hub),
      m_LeaderboardManager(leaderboards) {
    using enum GameModeType;
    // Each mode gets its message manager and its websocket from the same side, so requests and
    // socket traffic for one game never split between device and service. A null onlineMessages is
    // stored as it is and fails only when Route is asked for it, which leaves local modes usable.
    for (const GameModeType mode : {Multiplayer, Singleplayer, PassAndPlay, CompanionApp}) {
        if (LobbyData::IsLocalGameMode(mode)) {
            m_LobbyMessageManagers[mode] = &offlineMessages;
            m_WebsocketManagers[mode] = &offlineWebsocket;
        } else {
            m_LobbyMessageManagers[mode] = onlineMessages;
            m_WebsocketManagers[mode] = &onlineWebsocket;
        }
    }
    // Both sockets feed one handler, so local and online updates obey the same revision rule.
    onlineWebsocket.OnLobbyInfoMessageReceived.Add(this, &LobbyManager::OnLobbyInfoPushed);
    offlineWebsocket.OnLobbyInfoMessageReceived.Add(this, &LobbyManager::OnLobbyInfoPushed);
}

bool LobbyManager::HaveGameInProgress(const LobbyPtr& lobby) {
    return lobby && lobby->LobbyState == LobbyState::GameInProgress;
}

bool LobbyManager::HaveValidLobbyToStartGame(const LobbyPtr& lobby) {
    return HaveGameInProgress(lobby) && lobby->CanHostStartGame();
}

// Both misses, an empty id and an unknown one, are logged as errors. Where a miss is normal, look
// in m_Lobbies directly, as OnLobbyInfoPushed and RequestQuietly do.
LobbyPtr LobbyManager::GetCachedLobbyData(const std::string& gameId) const {
    if (gameId.empty())
        M::LogError("LobbyManager", "Empty game ID passed to GetCachedLobbyData");
    else if (const auto found = m_Lobbies.find(gameId); found != m_Lobbies.end())
        return found->second;
    else
        M::LogError("LobbyManager", "Lobby not found in local cache: " + gameId);
    return nullptr;
}

// For callers that cannot go on without the record: a miss is logged by the lookup and then
// thrown, so the result is never null.
LobbyPtr LobbyManager::RequireCached(const std::string& gameId) const {
    if (auto lobby = GetCachedLobbyData(gameId))
        return lobby;
    throw std::out_of_range("Lobby not found in local cache: " + gameId);
}

void LobbyManager::CacheLobby(LobbyPtr lobby) {
    if (!lobby)
        throw std::invalid_argument("There is no lobby to cache");
    // Only logged: a lobby without either version is cached all the same.
    if (lobby->LobbyRoomData.MultiplayerVersion == 0 && lobby->LobbyRoomData.CompanionAppVersion == 0)
        LoggingManager::Log(LogFlags::LobbyCache,
                            "Cached lobby has missing version info: " + lobby->ToString());
    m_Lobbies[lobby->GameId] = lobby;
    // A record that comes in this way carries no revision, so the old number must go. Otherwise it
    // would go on rejecting answers on behalf of a record that is no longer there.
    m_Revisions.erase(lobby->GameId);
}

// An absent answer gives null and leaves the cached record as it was.
LobbyPtr LobbyManager::Cache(const std::optional<LobbyInfo>& answer) {
    return answer ? Take(*answer) : nullptr;
}

// Returns the record that is in the cache afterwards, which is not always the one passed in. A new
// record is a new object, so pointers handed out earlier keep their old values.
LobbyPtr LobbyManager::Take(const LobbyInfo& info) {
    const auto known = m_Revisions.find(info.GameId);
    // With revision 7 cached, an answer of revision 6 is dropped and the cached lobby returned,
    // while another 7 or an 8 replaces it. An answer without a revision, 0, also loses to a known
    // 7.
    if (known != m_Revisions.end() && info.Revision < known->second) {
        LoggingManager::Log(LogFlags::LobbyCache, fmt::format("Kept lobby {0} of revision {1} over {2}",
                                                              info.GameId, known->second, info.Revision));
        // Relies on every id in m_Revisions having a lobby in m_Lobbies; at() throws if that is
        // broken.
        return m_Lobbies.at(info.GameId);
    }
    const auto lobby = std::make_shared<LobbyData>(LobbyData::FromLobbyInfo(info));
    CacheLobby(lobby);
    // Must follow CacheLobby, which erases the entry. Revision 0 is not remembered, so whatever
    // comes next is accepted.
    if (info.Revision > 0)
        m_Revisions[info.GameId] = info.Revision;
    return lobby;
}

// Keeps the order of the answers. An entry of the result may be newer than its answer, because
// Take can return the cached lobby instead.
LobbyList LobbyManager::CacheAll(const std::vector<LobbyInfo>& answers,
                                 std::optional<GameModeType> onlyMode) {
    LobbyList lobbies;
    for (const LobbyInfo& answer : answers) {
        // Anybody can write a public lobby's records: one that is unreadable must not hide the rest.
        try {
            // Parsed before Take so that a lobby of another mode is left out of the cache as well
            // as the list, and an unreadable one throws before anything is stored.
            const auto lobby = std::make_shared<LobbyData>(LobbyData::FromLobbyInfo(answer));
            if (!onlyMode || lobby->LobbyRoomData.GameMode == onlyMode)
                lobbies.push_back(Take(answer));
        } catch (const Json::Exception& error) {
            M::LogErrorF("LobbyManager", "Skipping unreadable lobby [{0}]: {1}", answer.GameId, error.what());
        }
    }
    return lobbies;
}

void LobbyManager::OnLobbyInfoPushed(const LobbyInfo& info) {
    // Searched directly because a push may bring a lobby not seen before, which is no error.
    const auto found = m_Lobbies.find(info.GameId);
    const LobbyPtr cached = found == m_Lobbies.end() ? nullptr : found->second;
    const LobbyPtr lobby = Take(info);
    // Take returns the same pointer when it rejects an outdated push, so listeners hear only of
    // records that really replaced the cached one.
    if (lobby != cached)
        OnLobbyDataUpdated(lobby);
}

ILobbyMessageManager& LobbyManager::Online() const {
    if (!m_OnlineLobbyMessageManager)
        throw std::out_of_range("There are no online lobbies in this program");
    return *m_OnlineLobbyMessageManager;
}

ILobbyMessageManager& LobbyManager::MessagesFor(GameModeType mode) const {
    return Route(m_LobbyMessageManagers, mode);
}

Plexor::Client::IMultiplayerWebsocket& LobbyManager::WebsocketFor(GameModeType mode) const {
    return Route(m_WebsocketManagers, mode);
}

// Only Multiplayer depends on the hub; the other modes pass even when it is signed out.
bool LobbyManager::IsLoggedIntoLumora(GameModeType mode) const {
    return mode != GameModeType::Multiplayer || m_HubManager.IsHubLoggedIn();
}

// True tells the caller to stop and return its empty result. The warning is the only trace, as no
// exception is thrown.
bool LobbyManager::IsRefused(GameModeType mode, std::string_view operation, std::string_view outcome) const {
    if (IsLoggedIntoLumora(mode))
        return false;
    Log::Warning(fmt::format("LobbyManager: {0}: Not logged into Lumora. {1}", operation, outcome));
    return true;
}

Task<LobbyPtr> LobbyManager::Request(std::string gameId, std::string operation,
                                     std::function<Answer(ILobbyMessageManager&, LobbyData&)> send) {
    // This pointer keeps the record alive until the answer arrives, even if a push replaces it in
    // the cache meanwhile; send gets a reference to it.
    const LobbyPtr lobby = RequireCached(gameId);
    const GameModeType mode = lobby->LobbyRoomData.GameMode;
    if (IsRefused(mode, operation))
        co_return nullptr;
    co_return Cache(co_await send(MessagesFor(mode), *lobby));
}

// For requests that are repeated on a timer or sent on the way out: a miss is not worth a line in the log.
Task<LobbyPtr> LobbyManager::RequestQuietly(std::string gameId, std::string operation,
                                            std::function<Answer(ILobbyMessageManager&)> send) {
    // Checked before Request, whose own lookup would log the miss. The exception travels in the
    // task, so it surfaces when the task is awaited and not at the call.
    if (!m_Lobbies.contains(gameId))
        return FailedTask<LobbyPtr>(std::out_of_range("Lobby not found in local cache: " + gameId));
    return Request(gameId, operation, [&](auto& messages, auto&) { return send(messages); });
}

void LobbyManager::CancelAllRequests() {
    m_OfflineLobbyMessageManager.CancelAllRequests();
    if (m_OnlineLobbyMessageManager)
        m_OnlineLobbyMessageManager->CancelAllRequests();
}

Task<LobbyPtr> LobbyManager::RefreshLobbyAsync(std::string gameId) {
    return RequestQuietly(gameId, "RefreshLobbyAsync",
                          [&](auto& messages) { return messages.GetLobbyAsync(gameId); });
}

Task<LobbyPtr> LobbyManager::GetLobbyDataByRoomCode(std::string roomCode) {
    co_return Cache(co_await Online().PlayerRequestsLobbyByRoomCodeAsync(roomCode));
}

Task<LobbyPtr> LobbyManager::GetOnlineLobbyDataAsync(std::string gameId) {
    if (IsRefused(GameModeType::Multiplayer, "GetOnlineLobbyDataAsync"))
        co_return nullptr;
    co_return Cache(co_await Online().GetLobbyAsync(gameId));
}

Task<LobbyList> LobbyManager::GetOnlineLobbyDataAsync(std::vector<std::string> gameIds) {
    // An empty id list is answered here without a request.
    if (IsRefused(GameModeType::Multiplayer, "GetOnlineLobbyDataAsync", kEmptyList) || gameIds.empty())
        co_return {};
    co_return CacheAll(co_await Online().GetLobbiesAsync(gameIds));
}

Task<LobbyList> LobbyManager::GetMultiplayerPublicLobbiesAsync(int maxResults, LobbyFilter filter) {
    if (IsRefused(GameModeType::Multiplayer, "GetMultiplayerPublicLobbiesAsync", kEmptyList))
        co_return {};
    // The player's own id and the blocked users go along with the request; nothing is filtered out
    // here afterwards except unreadable lobbies.
    co_return CacheAll(co_await Online().GetPublicLobbiesAsync(
        GetUserId(GameModeType::Multiplayer), m_HubManager.GetBlockedUserIds(), maxResults, filter));
}

Task<LobbyList> LobbyManager::GetInProgressLobbiesAsync() {
    if (IsRefused(GameModeType::Multiplayer, "GetInProgressLobbiesAsync", kEmptyList))
        co_return {};
    co_return CacheAll(co_await Online().GetInProgressLobbiesAsync(GetUserId(GameModeType::Multiplayer)));
}

Task<LobbyList> LobbyManager::GetAllMyOnlineLobbiesAsync(GameModeType gameMode) {
    if (IsRefused(gameMode, "GetAllMyOnlineLobbiesAsync", kEmptyList))
        co_return {};
    const auto answers = co_await Online().GetAllMyOnlineLobbiesAsync(GetUserId(gameMode));
    // Only the companion app's list is narrowed to its own mode. For the other modes the answers
    // are taken as they come.
    co_return gameMode == GameModeType::CompanionApp ? CacheAll(answers, gameMode) : CacheAll(answers);
}

Task<LobbyList> LobbyManager::GetSinglePlayerLobbiesAsync() {
    // No blocked users, no limit and a default filter: everything the offline manager lists is
    // wanted.
    co_return CacheAll(co_await m_OfflineLobbyMessageManager.GetPublicLobbiesAsync(
        GetUserId(GameModeType::Singleplayer), {}, std::numeric_limits<int>::max(), {}));
}

// The task is dropped, so the caller learns neither the outcome nor that an uncached game sent
// nothing.
void LobbyManager::ConnectedToGameAsync(std::string userId, std::string gameId, std::string connectionId) {
    RequestQuietly(gameId, "ConnectedToGameAsync",
                   [&](auto& messages) { return messages.ConnectToGameAsync(userId, gameId, connectionId); });
}

void LobbyManager::DisconnectFromGameAsync(std::string userId, std::string gameId) {
    RequestQuietly(gameId, "DisconnectFromGameAsync",
                   [&](auto& messages) { return messages.DisconnectFromGameAsync(userId, gameId); });
}

Task<LobbyPtr> LobbyManager::RequestListOfConnectedPlayersAsync(std::string userId, std::string gameId) {
    return RequestQuietly(gameId, "RequestListOfConnectedPlayersAsync", [&](auto& messages) {
        return messages.RequestListOfConnectedPlayersAsync(userId, gameId);
    });
}

} // namespace Corvanta
