/*
 * Gathers the player's games into separate lists and derives a notification count from them. A
 * refresh, forced or run by the periodic loop, lets the update tasks replace their lists side by
 * side, and only then does Recount work out the totals and raise the event. The online update also
 * compares the present seats with those noted in SeatsSatAt, to find games handed to the computer,
 * which wait in a list of their own until they are taken. Resigning acts on the lobby manager and
 * the leaderboard first, and then removes the game from the lists and from storage.
 */
#include "multiplayer/notifications/LobbyNotificationsManager.h"

#include "app/analytics/CorvantaCrashReport.h"
#include "app/libs/storage/PersistentStorage.h"
#include "app/libs/web/WebRequest.h"
#include "app/logging/LoggingManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "board/pins/MapPinDataManager.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Wait.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "hub/core/HubManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/SeatsSatAt.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/notifications/RejectedInviteManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/content/DataProvider.h"
#include "tutorials/FTUEStorage.h"

namespace Corvanta {
namespace {

/// For a catch block. Tells whether the exception is one that a poor connection explains.
bool LogIfConnectionFailure(std::string_view listName) {
    constexpr auto kFlag = LogFlags::LobbyNotificationsManager;
    try {
        // Rethrows the exception that the caller is handling, to sort it by type. Outside a catch
        // block there would be none, and the program would terminate.
        throw;
    } catch (const OperationCancelledException&) {
        LoggingManager::Log(kFlag, fmt::format("Task was cancelled when fetching {0} games", listName));
    } catch (const HttpRequestException&) {
        LoggingManager::LogError(kFlag,
                                 fmt::format("Failed to fetch {0} games due to network error", listName));
    } catch (...) {
        return false;
    }
    return true;
}

// The id is captured by value, so the predicate stays valid even if the lobby that the string came
// from is erased meanwhile.
auto HasGameId(const std::string& gameId) {
    return [gameId](const LobbyPtr& lobby) { return lobby->GameId == gameId; };
}

} // namespace

LobbyNotificationsManager::LobbyNotificationsManager(
    ILobbyManager& lobbyManager, HubManager& hub, CorvantaCrashReport& crashReport,
    IPlayerNetworkIdManager& networkIds, RejectedInviteManager& rejectedInvites,
    LeaderboardManager& leaderboards, FTUEStorage& tutorials, ICurrentLobbyProvider& currentLobby,
    DataProvider& dataProvider, OfflineGameMessageManager& offlineMessages)
    : m_LobbyManager(lobbyManager),
      m_HubManager(hub),
      m_CrashReport(crashReport),
      m_PlayerNetworkIdManager(networkIds),
      m_RejectedInviteManager(rejectedInvites),
      m_LeaderboardManager(leaderboards),
      m_FtueStorage(tutorials),
      m_CurrentLobbyProvider(currentLobby),
      m_DataProvider(dataProvider),
      m_OfflineGameMessageManager(offlineMessages) {}

LobbyList LobbyNotificationsManager::LocalGames() const {
    LobbyList games = m_CompanionAppGames;
    Append(games, m_SinglePlayerGames);
    return games;
}

// The handed-over games are not among these, so neither Recount nor Forget touches them.
std::vector<LobbyList*> LobbyNotificationsManager::AllLists() {
    return {&m_SinglePlayerGames, &m_Invites, &m_CompanionAppGames, &m_YourTurnGames, &m_WaitingGames};
}

void LobbyNotificationsManager::EnableAutoRefresh() {
    if (!m_AutoRefresh.IsRunning())
        m_AutoRefresh = RefreshPeriodically();
}

void LobbyNotificationsManager::DisableAutoRefresh() {
    m_AutoRefresh.Stop();
}

Task<> LobbyNotificationsManager::RefreshPeriodically() {
    co_await NextFrame();
    while (true) {
        co_await WaitUntil(this, [this] { return m_RefreshesInProgress == 0; });

        // Not awaited itself, so that it completes if this loop is stopped, and the loop goes on if it fails.
        // A failed refresh waits the whole interval too: trying again at once would repeat a lasting fault,
        // and its requests, every frame.
        co_await WhenAny(ForceImmediateRefresh());
        co_await Delay(AUTO_REFRESH_INTERVAL);
    }
}

Task<> LobbyNotificationsManager::ForceImmediateRefresh() {
    // A counter and not a flag, because forced refreshes can overlap: with two under way, the
    // first to end leaves 1, and the periodic loop goes on waiting.
    ++m_RefreshesInProgress;
    // Lowers the counter on an exception too. Otherwise the loop would wait for zero for good.
    const ScopeExit done([this] { --m_RefreshesInProgress; });
    co_await (ScriptingDefineChecker::IsCompanionApp() ? UpdateCompanionAppGameCache()
                                                       : UpdateAllMainGameCaches());
    Recount();
}

void LobbyNotificationsManager::Recount() {
    m_HasGamesInProgress = !std::ranges::all_of(AllLists(), &LobbyList::empty);
    // The open game is left out of the count, though it stays in its list. With 2 invitations and
    // 3 games on the player's turn, one of them open, the count is 2 + 2 = 4.
    const auto isOpen = HasGameId(m_CurrentLobbyProvider.CurrentGameId().value_or(""));
    m_NotificationCount = InvitesCount() + Count(Filter(m_YourTurnGames, std::not_fn(isOpen)));
    OnNotificationCountUpdated();
}

void LobbyNotificationsManager::RefreshAfterLoggingOut() {
    for (LobbyList* list : {&m_CompanionAppGames, &m_YourTurnGames, &m_Invites, &m_WaitingGames})
        list->clear();
    m_NotificationCount = SinglePlayerGamesCount();
    OnNotificationCountUpdated();
}

// The single-player, companion and online lists pass through here, so a game whose map the data
// provider lacks is not shown in them.
LobbyList LobbyNotificationsManager::OnKnownMaps(const LobbyList& lobbies) const {
    return Filter(lobbies, [&](const LobbyPtr& lobby) {
        return m_DataProvider.m_Maps.HasMap(lobby->LobbyRoomData.MapName);
    });
}

Task<> LobbyNotificationsManager::UpdateAllMainGameCaches() {
    // Each of these handles its own exceptions, so one that fails does not keep the others from
    // finishing.
    return WhenAll(UpdateLocalGameCache(), UpdateOnlineGameCache(), UpdateInviteCache());
}

Task<> LobbyNotificationsManager::UpdateLocalGameCache() {
    return WhenAll(UpdateSinglePlayerGameCache(), UpdateCompanionAppGameCache());
}

Task<> LobbyNotificationsManager::UpdateSinglePlayerGameCache() {
    try {
        // The list is assigned only once the answer is there. An exception in the await leaves the
        // former list in place.
        m_SinglePlayerGames = OnKnownMaps(co_await m_LobbyManager.GetSinglePlayerLobbiesAsync());
    } catch (const std::exception&) {
        m_CrashReport.LogException(std::current_exception());
    }
}

Task<> LobbyNotificationsManager::UpdateCompanionAppGameCache() {
    try {
        m_CompanionAppGames =
            OnKnownMaps(co_await m_LobbyManager.GetAllMyOnlineLobbiesAsync(GameModeType::CompanionApp));
    } catch (const std::exception&) {
        if (!LogIfConnectionFailure("CA"))
            m_CrashReport.LogException(std::current_exception());
    }
}

Task<> LobbyNotificationsManager::UpdateOnlineGameCache() {
    // Returns without touching the lists; emptying them is the work of RefreshAfterLoggingOut.
    if (!m_HubManager.IsHubLoggedIn())
        co_return;
    try {
        const LobbyList lobbies =
            co_await m_LobbyManager.GetAllMyOnlineLobbiesAsync(GameModeType::Multiplayer);
        const std::string userId =
            m_PlayerNetworkIdManager.GetForGameMode(GameModeType::Multiplayer).value_or("");
        const LobbyList seated = Filter(OnKnownMaps(lobbies), [&](const LobbyPtr& lobby) {
            // IsPlayer has to come first, as it guards the dereference of the seat. Leaving out
            // seats replaced by the computer also makes such games count as missing in
            // FindHandedOverGames.
            return lobby->IsPlayer(userId) && !lobby->GetPlayerData(userId)->IsReplacedByAi();
        });
        const auto isMyTurn = [&](const LobbyPtr& lobby) {
            return lobby->LobbyRoomData.IsPlayersTurn(userId);
        };
        // Both lists come from the same games with opposite tests, so each game lands in exactly
        // one: 5 games with 2 on the player's turn leave 3 waiting.
        m_YourTurnGames = Filter(seated, isMyTurn);
        m_WaitingGames = Filter(seated, std::not_fn(isMyTurn));
        // Runs after both lists are set, so a failure in here does not cost the player the fresh
        // lists.
        co_await FindHandedOverGames(userId, seated);
    } catch (const std::exception&) {
        if (!LogIfConnectionFailure("online"))
            m_CrashReport.LogException(std::current_exception());
    }
}

// The arguments are taken by value because the coroutine still needs them after it has been
// suspended.
Task<> LobbyNotificationsManager::FindHandedOverGames(std::string userId, LobbyList seated) {
    const auto isInProgress = [](const LobbyPtr& lobby) {
        return lobby->LobbyState == LobbyState::GameInProgress;
    };
    SeatsSatAt::Note(userId, Filter(seated, isInProgress));
    std::vector<std::string> lost;
    // Say A, B and C are noted, A is seated and in progress, and B is seated but no longer in
    // progress. A stays noted, B is forgotten, and C, which is missing, is asked after below.
    for (const std::string& gameId : SeatsSatAt::Noted(userId)) {
        const LobbyPtr* found =
            FindIf(seated, [&](const LobbyPtr& lobby) { return lobby->GameId == gameId; });
        if (!found)
            lost.push_back(gameId);
        else if (!isInProgress(*found))
            SeatsSatAt::Forget(userId, gameId);
    }
    if (lost.empty())
        co_return;
    // If this throws, the notes are still there, and the next online update asks again.
    const LobbyList lobbies = co_await m_LobbyManager.GetOnlineLobbyDataAsync(lost);
    for (const std::string& gameId : lost) {
        const LobbyPtr* lobby = FindIf(lobbies, [&](const LobbyPtr& each) { return each->GameId == gameId; });
        // The game itself may have told the player while the lobbies were read, and forgotten the seat.
        const bool isToTell =
            lobby && SeatsSatAt::IsHandedOver(**lobby, userId) &&
            Contains(SeatsSatAt::Noted(userId), gameId) &&
            !FindIf(m_HandedOverGames, [&](const LobbyPtr& each) { return each->GameId == gameId; });
        // A game that is queued stays noted until TakeHandedOverGames, so later updates find it
        // again; the check against the queue keeps it from being added twice. A game that the
        // answer lacks, or whose seat is not handed over, is forgotten.
        if (isToTell)
            m_HandedOverGames.push_back(*lobby);
        else if (!lobby || !SeatsSatAt::IsHandedOver(**lobby, userId))
            SeatsSatAt::Forget(userId, gameId);
    }
}

LobbyList LobbyNotificationsManager::TakeHandedOverGames() {
    const std::string userId =
        m_PlayerNetworkIdManager.GetForGameMode(GameModeType::Multiplayer).value_or("");
    // A game that has told its player itself, over the board, has forgotten its seat since this list found
    // it, perhaps while a look was under way: it is not told again.
    const std::vector<std::string> noted = SeatsSatAt::Noted(userId);
    // The exchange empties the queue in one step, so games that fail the filter are dropped as
    // well and do not come back with the next call.
    LobbyList toTell = Filter(std::exchange(m_HandedOverGames, {}),
                              [&](const LobbyPtr& lobby) { return Contains(noted, lobby->GameId); });
    // With the note gone, a later update no longer asks after the game, which is what makes each
    // one told once.
    for (const LobbyPtr& lobby : toTell)
        SeatsSatAt::Forget(userId, lobby->GameId);
    return toTell;
}

Task<> LobbyNotificationsManager::UpdateInviteCache() {
    const auto isRejected = [this](const std::string& gameId) {
        return Contains(m_RejectedInviteManager.RejectedGameList(), gameId);
    };
    try {
        const auto invitations = co_await m_HubManager.GetGameInvitesForGameAsync(VellowayHubGame::Corvanta);
        // Several invitations to the same game become one id, and so one lobby.
        auto gameIds = Distinct(Transform(invitations, &VLW::Hub::BaseGameInvite::GameRoomId));
        std::erase_if(gameIds, isRejected);

        LobbyList lobbies;
        // With no ids left the request is spared, and the empty list below clears the invitations.
        if (!gameIds.empty())
            lobbies = co_await m_LobbyManager.GetOnlineLobbyDataAsync(gameIds);

        // The player may have declined one while the request was out.
        m_Invites = Filter(lobbies, [&](const LobbyPtr& lobby) {
            return lobby->LobbyState == LobbyState::WaitingForPlayers && !isRejected(lobby->GameId);
        });
    } catch (const std::exception&) {
        LogIfConnectionFailure("invite");
        m_CrashReport.LogException(std::current_exception());
    }
}

// The lobby is taken by value because Forget erases the list entries, and a reference into one of
// them would dangle.
Task<> LobbyNotificationsManager::ResignGame(LobbyPtr lobby) {
    try {
        // Noted before the first await, so an invitation update that finishes in the meantime
        // already leaves the game out.
        if (std::ranges::any_of(m_Invites, HasGameId(lobby->GameId)))
            m_RejectedInviteManager.RejectInviteToGame(lobby->GameId);
        ResignGameFromLeaderboard(*lobby);
        co_await GiveUp(lobby);
    } catch (const Plexor::Values::Lobby::UnhandledCloudException& error) {
        Log::Error(fmt::format(
            "LobbyNotificationsManager: Unhandled exception when resigning game. Game ID: {0}, error: {1}",
            lobby->GameId, error.what()));
    }
    // Reached after a cloud exception too, so the game leaves the lists even if the service
    // refused. An exception of another type skips this and goes to the caller.
    Forget(lobby->GameId);
}

Task<> LobbyNotificationsManager::GiveUp(LobbyPtr lobby) {
    // True for a companion game on a device that does not run the companion app. Such a game is
    // marked as finished, like a local one, whereas the companion app resigns or leaves it.
    const bool isHostingPhones = lobby->IsCompanionApp() && !ScriptingDefineChecker::IsCompanionApp();
    // Only the marking is awaited. An online game in progress is resigned, and one in another
    // state, such as waiting for players, is left.
    if (lobby->IsLocal() || isHostingPhones)
        co_await m_LobbyManager.MarkGameAsFinishedAsync(lobby->GameId);
    else if (lobby->LobbyState == LobbyState::GameInProgress)
        m_LobbyManager.ResignGame(lobby->GameId);
    else
        m_LobbyManager.LeavePreGameLobby(lobby->GameId);

    if (lobby->IsLocal())
        m_FtueStorage.ResignTutorial(lobby->GameId);
}

void LobbyNotificationsManager::Forget(const std::string& gameId) {
    PersistentStorage::DeleteKey(MapPinDataManager::GetSaveKeyForGame(gameId));
    // Called without asking whether the game is local, since it does no harm to an online one.
    m_OfflineGameMessageManager.DeleteKeyPostGame(gameId);
    for (LobbyList* list : AllLists())
        std::erase_if(*list, HasGameId(gameId));
}

void LobbyNotificationsManager::ResignGameFromLeaderboard(const LobbyData& lobby) {
    if (!m_HubManager.IsHubLoggedIn() || !LeaderboardManager::IsRankedLobbyGame(true, lobby))
        return;
    // The player's own seat decides which id resigns. Without a seat, a single-player game falls
    // back to Player1, and for others only a warning is logged.
    if (const auto* seat =
            lobby.GetPlayerOrSpectatorData(m_PlayerNetworkIdManager.GetForGameMode(lobby).value_or("")))
        m_LeaderboardManager.ResignGame(lobby, seat->PlayerIdType);
    else if (lobby.IsSinglePlayer())
        m_LeaderboardManager.ResignGame(lobby, PlayerIdType::Player1);
    else
        Log::Warning("Unable to resign game as player was not set in lobby");
}

} // namespace Corvanta
