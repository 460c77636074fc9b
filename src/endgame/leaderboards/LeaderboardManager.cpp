/*
 * Serves the game's leaderboard data: overviews, statuses, rows and statistics, asked from the
 * service or taken from a cache. A direct read awaits the client through Settle, logs a failure
 * and returns null or a neutral row; the FromCache variants start from the cache's stored task,
 * and those for a board's data ask the service on a miss. Construct must run first, since it
 * creates the cache and sets up the client. The hub's login and logout events later set up the
 * client again and update the cache. Replies are shared pointers, so a display name changed in one
 * is seen by its other holders.
 */
#include "endgame/leaderboards/LeaderboardManager.h"

#include "app/logging/LoggingManager.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardCache.h"
#include "endgame/leaderboards/LeaderboardClient.h"
#include "endgame/leaderboards/LeaderboardFailures.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "hub/core/HubManager.h"
#include "hub/core/values/HubError.h"
#include "multiplayer/records/leaderboards/ResultMode.h"

#include <algorithm>

namespace Corvanta {
namespace {

using VLW::Leaderboard::Client::LeaderboardClient;
using VLW::Leaderboard::Client::LeaderboardErrorCode;
using VLW::Leaderboard::Client::LeaderboardException;
namespace Request = VLW::Leaderboard::Client::Request;
using Category = LeaderboardManager::LeaderboardCategory;
using namespace LeaderboardFailures;

// Stands for the signed-in player where an id is expected; GetPlayerCurrentRankingData swaps it
// for the real id before asking the service.
constexpr const char* kLocalPlayer = "LOCAL_PLAYER";

void LogLine(std::string_view message) {
    LoggingManager::Log(LogFlags::Leaderboard, message);
}

// A missing value becomes empty text, so season 3 is logged as "3" and no season as nothing.
std::string OrNull(const std::optional<int>& value) {
    return value ? std::to_string(*value) : "";
}

} // namespace

LeaderboardManager::LeaderboardManager() = default;
// Defined here, where LeaderboardCache is a complete type: destroying the owned cache needs its
// full definition.
LeaderboardManager::~LeaderboardManager() = default;

// The cache does not exist before this call, so the FromCache reads, RefreshCache and the login
// handlers depend on it. The hub manager is kept by pointer and must outlive its use here.
void LeaderboardManager::Construct(VLW::Hub::HubManager& hubManager, IPlayerNetworkIdManager& networkIds,
                                   VLW::Hub::ILumoraCloudEnvironmentSettingsProvider* environments) {
    m_HubManager = &hubManager;
    m_PlayerNetworkIDManager = &networkIds;
    // Without a provider the member keeps its initial value. This has to come before Init, which
    // chooses the client's setup by it.
    if (environments)
        m_LumoraCloudEnvironment = environments->LumoraCloudEnvironmentSettings().Environment();
    m_HubManager->OnLogout.Add(this, &LeaderboardManager::OnLogout);
    m_HubManager->OnLoginSuccessful.Add(this, &LeaderboardManager::OnLoginSuccessful);
    m_Cache = std::make_unique<LeaderboardCache>(*this);
    m_Cache->OnCacheRefreshed.Add(this, &LeaderboardManager::CacheRefreshed);
    Init();
}

// Runs at construction and again on each login and logout, so the client is set up repeatedly with
// the same hub manager. Every environment other than Live gets the development setup.
void LeaderboardManager::Init() {
    LogLine(fmt::format("LEADER_BOARD initiated with LumoraCloudEnvironment:{0}: LiveOrDev:{1}:",
                        ToString(m_LumoraCloudEnvironment), Debug_DevOrLive()));
    if (m_LumoraCloudEnvironment == VLW::Hub::LumoraCloudEnvironment::Live)
        LeaderboardClient::Init(*m_HubManager);
    else
        LeaderboardClient::InitWithDevEnvironment(*m_HubManager);
}

void LeaderboardManager::OnLogout() {
    Init();
    m_Cache->ClearUserSpecificData();
}

// The client is set up again before the cache hears of the new player, so that reads started by
// the refresh go through the new setup.
void LeaderboardManager::OnLoginSuccessful(const HubPlayerProfile&) {
    Init();
    m_Cache->RefreshCacheForLoginChange(GetPlayerID());
}

// Passes the cache's event on to the manager's own listeners, which therefore need not know the
// cache.
void LeaderboardManager::CacheRefreshed() {
    if (OnCacheRefreshed.HasHandlers())
        OnCacheRefreshed();
}

void LeaderboardManager::RefreshCache() {
    m_Cache->RefreshCache();
}

void LeaderboardManager::SetCurrentCategoryPreference(LeaderboardCategory category) {
    LogLine(fmt::format("LEADER_BOARD CurrentCategoryPreference set to {0}", ToString(category)));
    m_CurrentCategoryPreference = category;
}

// Empty when there is no hub manager or no public profile. Callers have to expect that:
// GetLocalAreaData returns null for it, while GetPlayerCurrentRankingData warns and asks all the
// same.
std::string LeaderboardManager::GetPlayerID() const {
    const auto profile = m_HubManager ? m_HubManager->GetPublicProfile() : std::nullopt;
    return profile ? profile->VellowayId : "";
}

bool LeaderboardManager::IsHubLoggedIn() const {
    return m_HubManager && m_HubManager->IsHubLoggedIn();
}

// Without a connectivity source the player counts as online, so a missing status does not block
// reads; the request then shows whether the service answers.
bool LeaderboardManager::IsOnline() const {
    const IInternetStatus* internet = m_HubManager ? m_HubManager->InternetStatus() : nullptr;
    return !internet || internet->InternetReachable();
}

bool LeaderboardManager::IsLocalPlayerId(const std::string& playerId) const {
    return playerId == kLocalPlayer || playerId == GetPlayerID();
}

// A season board and its Hall of Fame share one service id: SinglePlayer and SinglePlayerHoF both
// give CorvantaSinglePlayerLeaderboard. A request must therefore also carry the result of
// IsHallOfFameBoard, or the two could not be told apart.
std::string LeaderboardManager::LeaderboardIDForCategory(LeaderboardCategory category) {
    switch (category) {
    case Category::SinglePlayer:
    case Category::SinglePlayerHoF: return CorvantaSinglePlayerLeaderboard;
    case Category::Multiplayer:
    case Category::MultiplayerHoF: return CorvantaMultiplayerLeaderboard;
    default: throw std::invalid_argument(fmt::format("Unknown category {0}", ToString(category)));
    }
}

std::string LeaderboardManager::GetLeaderboardIDForCategory(LeaderboardCategory category) const {
    if (category == Category::Unknown)
        throw std::invalid_argument("Unknown Leaderboard Category");
    return LeaderboardIDForCategory(category);
}

bool LeaderboardManager::IsHallOfFameBoard(LeaderboardCategory category) {
    return category == Category::SinglePlayerHoF || category == Category::MultiplayerHoF;
}

// Throws for a mode without a board, whereas the two lobby lookups below return Unknown. Callers
// such as IsInDownTime pass that exception on.
auto LeaderboardManager::LeaderboardIDForGameMode(GameModeType mode) -> LeaderboardCategory {
    switch (mode) {
    case GameModeType::Singleplayer: return Category::SinglePlayer;
    case GameModeType::Multiplayer: return Category::Multiplayer;
    default:
        throw std::invalid_argument(fmt::format("Leaderboard not defined for gamemode {0}", ToString(mode)));
    }
}

auto LeaderboardManager::GetLeaderboardIDForLobbyData(const LobbyData& lobby) -> LeaderboardCategory {
    switch (lobby.LobbyRoomData.GameMode) {
    case GameModeType::Singleplayer: return Category::SinglePlayer;
    case GameModeType::Multiplayer: return Category::Multiplayer;
    default: return Category::Unknown;
    }
}

// For a multiplayer mode the lobby's own GameMode decides, so the result is Unknown when the lobby
// holds a mode without a board.
auto LeaderboardManager::GetLeaderboardIDCategoryForLobbyData(GameModeType mode, const LobbyData& lobby)
    -> LeaderboardCategory {
    switch (mode) {
    case GameModeType::Singleplayer: return Category::SinglePlayer;
    case GameModeType::Multiplayer: return GetLeaderboardIDForLobbyData(lobby);
    default: return Category::Unknown;
    }
}

// Pass-and-play and companion-app games are unranked whoever is signed in; the sign-in itself is
// checked by the callers.
bool LeaderboardManager::IsRankedMode(const LobbyData& lobby) {
    return !lobby.IsPassAndPlay() && !lobby.IsCompanionApp();
}

bool LeaderboardManager::IsRankedLobbyGame(bool isHubLoggedIn, const LobbyData& lobby) {
    return isHubLoggedIn && IsRankedMode(lobby);
}

// Sign-in and the kind of lobby are needed for both modes. Single player needs nothing more, while
// multiplayer also needs a lobby that maps to a board.
bool LeaderboardManager::IsRankedMatch(GameModeType mode, const LobbyData& lobby) const {
    if (!IsHubLoggedIn() || !IsRankedMode(lobby))
        return false;
    if (mode == GameModeType::Singleplayer)
        return true;
    return mode == GameModeType::Multiplayer && GetLeaderboardIDForLobbyData(lobby) != Category::Unknown;
}

CorvantaGameMode LeaderboardManager::LumoraGameModeForState(const LobbyData& lobby) {
    return ResultModeOf(lobby);
}

Task<LeaderboardReply<LeaderboardOverviewResponse>>
LeaderboardManager::GetLeaderboardOverviewData(LeaderboardCategory category) {
    // Being offline gives null without a request and leaves m_IsLeaderboardFeatureDown as it was,
    // so a lost connection is not mistaken for boards that are switched off.
    if (!IsOnline())
        co_return nullptr;
    // An unknown category throws here, outside Settle, so it is not turned into the null that a
    // failed request gives.
    const Request::PlayerRequestsLeaderboardOverviewArgs args{LeaderboardIDForCategory(category),
                                                              IsHallOfFameBoard(category)};
    LogLine(fmt::format("LEADER_BOARD calling GetLeaderboardOverviewData {0} HoF:{1}", ToString(category),
                        IsHallOfFameBoard(category)));
    const TimeSpan started = Clock::SinceStartup();
    const auto [overview, failure] = co_await Settle(LeaderboardClient::GetLeaderboardAsync(args));
    if (failure) {
        OnBoardReadFailed(failure, fmt::format("LeaderboardID {0}", ToString(category)));
        co_return nullptr;
    }
    // An answer shows that the feature is up, so the mark left by an earlier FeatureDisabled
    // refusal is cleared. Both status reads do the same.
    m_IsLeaderboardFeatureDown = false;
    std::string summary = fmt::format(
        "Leaderboard ID {0}Entries {1}  Positions {2} Will Reset {3} Next Reset Time {4} Status {5} "
        "SeasonNumber {6} LiveOrDev={7}Request Time {8}s RANKINGS",
        overview->LeaderboardId, overview->NumEntries, overview->NumPositions, overview->WillReset,
        overview->NextResetDateTime.ToString(), ToString(overview->Status), overview->CurrentSeason,
        Debug_DevOrLive(), (Clock::SinceStartup() - started).TotalSeconds());
    // Rankings is optional; a board without it just adds no rank lines to the summary.
    for (const LeaderboardRank& rank : overview->Rankings.value_or(std::vector<LeaderboardRank>()))
        summary +=
            fmt::format("\nRank {0} Threshold {1} Grace {2}", rank.Name, rank.Threshold, rank.GracePeriod);
    LogLine(summary);
    co_return overview;
}

// Shared by the overview, status and statistics reads. Only a FeatureDisabled refusal raises the
// mark; a time-out or another error leaves it unchanged, since it does not say that the boards are
// off.
void LeaderboardManager::OnBoardReadFailed(const std::exception_ptr& failure, const std::string& context) {
    if (IsFeatureDisabled(failure))
        m_IsLeaderboardFeatureDown = true;
    try {
        // LogServiceFailure throws again what it does not recognise. The handler below keeps such
        // an exception from escaping the read, whose caller expects null.
        LogServiceFailure(failure, context);
    } catch (const std::exception& other) {
        LoggingManager::LogError(LogFlags::Leaderboard, "LEADER_BOARD Error");
        LoggingManager::LogError(LogFlags::Leaderboard, other.what());
    }
}

Task<LeaderboardReply<LeaderboardStatusResponse>>
LeaderboardManager::GetLeaderboardStatus(LeaderboardCategory category) {
    if (!IsOnline())
        co_return nullptr;
    const Request::PlayerRequestsLeaderboardStatus args{LeaderboardIDForCategory(category),
                                                        IsHallOfFameBoard(category)};
    LogLine(fmt::format("LEADER_BOARD calling GetLeaderboardStatus {0}", ToString(category)));
    const auto [status, failure] = co_await Settle(LeaderboardClient::GetLeaderboardStatusAsync(args));
    if (failure) {
        OnBoardReadFailed(failure, fmt::format("LeaderboardID {0}", ToString(category)));
        co_return nullptr;
    }
    m_IsLeaderboardFeatureDown = false;
    LogLine(fmt::format("Leaderboard ID {0} Has Status {1} Status {2} Status Message {3}", args.LeaderboardId,
                        status->HasStatus, ToString(status->Status), status->StatusMessage));
    co_return status;
}

// Asks about the leaderboards as a whole, so there is no category to translate or log; the offline
// check and the handling of the down mark match the read for a single board.
Task<LeaderboardReply<LeaderboardStatusResponse>> LeaderboardManager::GetLeaderboardMainStatus() {
    if (!IsOnline())
        co_return nullptr;
    LogLine("LEADER_BOARD calling GetLeaderboardOverviewStatus");
    const auto [status, failure] = co_await Settle(LeaderboardClient::GetLeaderboardStatusOverviewAsync());
    if (failure) {
        OnBoardReadFailed(failure, "Leaderboard Overview Status");
        co_return nullptr;
    }
    m_IsLeaderboardFeatureDown = false;
    LogLine(fmt::format("Has Status {0} Status {1} Status Message {2}", status->HasStatus,
                        ToString(status->Status), status->StatusMessage));
    co_return status;
}

// Any failure gives null: a screen that waits for the rows must never be left with a faulted request.
Task<LeaderboardReply<LeaderboardResponse>>
LeaderboardManager::GetLeaderboardPositions(LeaderboardCategory category, int position, int limit) {
    // The online check is left to GetLeaderboardTopFewEntriesData; a direct call sends the request
    // whatever the connection state.
    const Request::PlayerRequestsLeaderboardRangeArgs args{LeaderboardIDForCategory(category), position,
                                                           limit, std::nullopt, IsHallOfFameBoard(category)};
    LogLine(fmt::format(" requesting GetLeaderboardRange leaderBoardID:{0}: position:{1}: limit:{2}:",
                        args.LeaderboardId, position, limit));
    const TimeSpan started = Clock::SinceStartup();
    const auto [rows, failure] = co_await Settle(LeaderboardClient::GetLeaderboardRangeAsync(args));
    if (failure) {
        LogAnyFailure(
            failure,
            fmt::format("Args LeaderboardId:{0}: HallOfFame:{1}: Position:{2}: Limit:{3}: Season:: ",
                        args.LeaderboardId, IsHallOfFameBoard(category), position, limit),
            true);
        co_return nullptr;
    }
    // The binding is const but the rows behind the pointer are not: the local player's name is
    // overwritten in place before the reply is handed out.
    UpdatePlayerDisplayName(rows->Items);
    std::string summary = fmt::format(" RANGE Time {0}s LeaderboardID:{1}",
                                      (Clock::SinceStartup() - started).TotalSeconds(), args.LeaderboardId);
    for (const LeaderboardResponseItem& row : rows->Items)
        summary += fmt::format("\n\t Position :{0}: VellowayId:{1}: DisplayName:{2}Score:{3}: Ranking:{4}"
                               "GamesPlayed:{5}:",
                               row.Position, row.VellowayId, row.DisplayName, row.Score, row.Ranking,
                               row.GamesPlayed);
    LogLine(summary);
    co_return rows;
}

Task<LeaderboardReply<LeaderboardResponse>>
LeaderboardManager::GetLeaderboardTopFewEntriesData(LeaderboardCategory category, int wanted) {
    if (!IsOnline())
        return CompletedTask(LeaderboardReply<LeaderboardResponse>());
    // Position 0 is the start of the board, and the wish is capped at LeaderboardTopEntryCount: if
    // the cap were 10, asking for 25 would request 10 rows, and asking for 3 would request 3.
    return GetLeaderboardPositions(category, 0, std::min(wanted, LeaderboardTopEntryCount));
}

Task<LeaderboardReply<LeaderboardResponse>> LeaderboardManager::GetLocalAreaData(LeaderboardCategory category,
                                                                                 std::optional<int> season) {
    // The rows are those around the signed-in player, so without an id there is no place to centre
    // them on and no request is made.
    if (!IsOnline() || GetPlayerID().empty())
        co_return nullptr;
    const Request::PlayerRequestsLeaderboardNearArgs args{LeaderboardIDForCategory(category),
                                                          LeaderboardEntriesAroundPlayerTotal, season,
                                                          IsHallOfFameBoard(category)};
    LogLine(fmt::format(" GetLeaderboardNearPlayer PlayerID [{0}] leaderboardID {1} DevOrLive:{2} "
                        "LeaderboardEntriesAroundPlayerTotal:{3}",
                        GetPlayerID(), args.LeaderboardId, Debug_DevOrLive(),
                        LeaderboardEntriesAroundPlayerTotal));
    const auto [rows, failure] = co_await Settle(LeaderboardClient::GetLeaderboardNearPlayerAsync(args));
    if (failure) {
        LogAnyFailure(
            failure,
            fmt::format("Args LeaderboardId:{0}: HallOfFame:{1}: Limit:{2}: Season:{3}:", args.LeaderboardId,
                        IsHallOfFameBoard(category), args.Limit, OrNull(season)),
            true);
        co_return nullptr;
    }
    UpdatePlayerDisplayName(rows->Items);
    std::string summary =
        fmt::format(" LOCAL RANGE {0} item count {1}{0} FINAL ", args.LeaderboardId, rows->Items.size());
    for (const LeaderboardResponseItem& row : rows->Items)
        summary += fmt::format(
            "\n Item ID:{0}: - Name:{1}: Position:{2}: Score:{3}: Ranking:{4}: GamesPlayed:{5}:",
            row.VellowayId, row.DisplayName, row.Position, row.Score, row.Ranking, row.GamesPlayed);
    LogLine(summary);
    co_return rows;
}

// Any failure gives the neutral row: an outage must not stop online games from being created or joined.
Task<LeaderboardReply<LeaderboardResponseItem>>
LeaderboardManager::GetPlayerCurrentRankingData(LeaderboardCategory category, std::string playerId,
                                                std::optional<int> season) {
    // Offline gives null and not the neutral row, so callers must be ready for both.
    if (!IsOnline())
        co_return nullptr;
    // playerId is the coroutine's own copy: replacing it leaves the caller's string alone, and it
    // is still valid after the await, when the failure text is built.
    if (playerId == kLocalPlayer)
        playerId = GetPlayerID();
    // An empty id is only reported. The request is still sent, and if the service refuses it the
    // caller gets the neutral row.
    if (playerId.empty())
        LoggingManager::LogWarning(
            LogFlags::Leaderboard,
            fmt::format(
                "LEADER_BOARD calling get ranking data for player with no id HubLoggedIn:{0} profile is "
                "null? {1}:",
                IsHubLoggedIn(), !m_HubManager || !m_HubManager->GetPublicProfile()));
    const Request::PlayerGetsLeaderboardPositionArgs args{LeaderboardIDForCategory(category), playerId,
                                                          season, IsHallOfFameBoard(category)};
    const auto [row, failure] = co_await Settle(LeaderboardClient::GetPlayerLeaderboardPositionAsync(args));
    if (failure) {
        LogAnyFailure(failure,
                      fmt::format("Args LeaderboardId:{0}: PlayerID:{1}: HallOfFame:{2}: Season:{3}: ",
                                  args.LeaderboardId, playerId, IsHallOfFameBoard(category), OrNull(season)),
                      true);
        co_return UnknownRaking();
    }
    LogLine(fmt::format("LEADER_BOARD player row {0} Position:{1}: Score:{2}: Ranking:{3}:", row->VellowayId,
                        row->Position, row->Score, row->Ranking));
    UpdatePlayerDisplayName(*row);
    co_return row;
}

Task<LeaderboardReply<LeaderboardResponseItem>>
LeaderboardManager::GetPlayerCurrentRankingData(LeaderboardCategory category, std::optional<int> season) {
    return GetPlayerCurrentRankingData(category, GetPlayerID(), season);
}

Task<LeaderboardReply<LeaderboardStatisticsResponse>> LeaderboardManager::GetBackendStats() {
    const Request::PlayerRequestsLeaderboardStatisticsArgs args{VellowayHubGame::Corvanta, GetPlayerID()};
    // The cache keeps this task until the next refresh, and nobody may ever ask for it: a refusal is
    // settled here, so that it is logged once and not left to fail unseen.
    const auto [stats, failure] =
        co_await Settle(LeaderboardClient::GetLeaderboardStatisticsForUserAsync(args));
    if (failure) {
        OnBoardReadFailed(failure, "GetLeaderboardStatisticsForUser");
        co_return nullptr;
    }
    co_return stats;
}

// Asks for several games in one request. The ids are taken by value because the failure text reads
// them after the await, when a caller's vector might be gone.
Task<LeaderboardReply<LeaderboardGameInfoResponse>>
LeaderboardManager::CheckForUpdatesOnGames(std::vector<std::string> gameIds) {
    const auto [info, failure] = co_await Settle(LeaderboardClient::GetGameResultsAsync({gameIds}));
    if (failure) {
        std::string ids;
        // Joins the ids for the log: "a" and "b" give "a, b", as the separator is left out while
        // the text is still empty.
        for (const std::string& id : gameIds)
            ids += (ids.empty() ? "" : ", ") + id;
        LogAnyFailure(failure, "GetGameResults GameIDs:" + ids);
        co_return nullptr;
    }
    co_return info;
}

// Returns the stored task as it is, even one still running or one that ended in null; a request is
// made only when the cache holds no task. Use the Try variant when a null result should lead to
// another attempt.
Task<LeaderboardReply<LeaderboardOverviewResponse>>
LeaderboardManager::GetLeaderboardOverviewDataFromCache(LeaderboardCategory category) {
    if (const auto stored = m_Cache->GetLeaderboardOverviewData(category))
        return *stored;
    return GetLeaderboardOverviewData(category);
}

// Looks past the stored task to its result: a null overview counts as a miss and is asked for
// again, which the plain variant above does not do.
Task<LeaderboardReply<LeaderboardOverviewResponse>>
LeaderboardManager::TryGetLeaderboardOverviewDataFromCache(LeaderboardCategory category) {
    if (const auto stored = m_Cache->GetLeaderboardOverviewData(category))
        if (LeaderboardReply<LeaderboardOverviewResponse> overview = co_await *stored)
            co_return overview;
    // Asking again helps only with an account and a connection; otherwise the second attempt would
    // end in null like the first.
    if (!IsLoggedInAndOnline())
        co_return nullptr;
    co_return co_await GetLeaderboardOverviewData(category);
}

Task<LeaderboardReply<LeaderboardStatusResponse>>
LeaderboardManager::GetLeaderboardStatusFromCache(LeaderboardCategory category) {
    if (const auto stored = m_Cache->GetLeaderboardStatus(category))
        return *stored;
    return GetLeaderboardStatus(category);
}

Task<LeaderboardReply<LeaderboardStatusResponse>> LeaderboardManager::GetLeaderboardMainStatusFromCache() {
    if (const auto stored = m_Cache->GetLeaderboardStatus())
        return *stored;
    return GetLeaderboardMainStatus();
}

// The row count matters only on a miss: a stored task is returned with however many rows it was
// made for.
Task<LeaderboardReply<LeaderboardResponse>>
LeaderboardManager::GetLeaderboardTopFewEntriesDataFromCache(LeaderboardCategory category, int rows) {
    if (const auto stored = m_Cache->GetLeaderboardTopFewEntriesData(category)) {
        // The profile's name may have changed since the rows were stored, so it is applied again.
        // A task that is still running or has failed has no result to read and is returned
        // untouched.
        if (stored->IsSucceeded())
            UpdateDisplayNames(stored->Result());
        return *stored;
    }
    return GetLeaderboardTopFewEntriesData(category, rows);
}

Task<LeaderboardReply<LeaderboardResponse>>
LeaderboardManager::GetLocalAreaDataFromCache(LeaderboardCategory category) {
    if (const auto stored = m_Cache->GetLocalAreaData(category)) {
        if (stored->IsSucceeded())
            UpdateDisplayNames(stored->Result());
        return *stored;
    }
    return GetLocalAreaData(category, std::nullopt);
}

Task<LeaderboardReply<LeaderboardResponseItem>>
LeaderboardManager::GetPlayerCurrentRankingDataFromCache(LeaderboardCategory category) {
    if (const auto stored = m_Cache->GetPlayerCurrentRankingData(category))
        return *stored;
    LoggingManager::LogWarning(LogFlags::Leaderboard, "Cache Miss Ranking for Local Player");
    return GetPlayerCurrentRankingData(category, GetPlayerID(), std::nullopt);
}

// A miss is not answered with a new request, unlike the board reads: the result stays null until
// the cache holds a task.
Task<LeaderboardReply<LeaderboardStatisticsResponse>> LeaderboardManager::GetBackendStatsFromCache() {
    const auto stored = m_Cache->GetBackendStats();
    // A signed-out player has no statistics on the service, and none were asked for: that is no fault.
    if (!stored && !IsHubLoggedIn())
        co_return nullptr;
    if (!stored) {
        // A made-up logic_error matches none of the service's exception types, so it is logged in
        // the general form, and the empty context appears there as NULL.
        LogAnyFailure(std::make_exception_ptr(std::logic_error("the statistics were never asked for")), "");
        co_return nullptr;
    }
    const auto [stats, failure] = co_await Settle(*stored);
    if (failure) {
        LogAnyFailure(failure, "");
        co_return nullptr;
    }
    // The stored task already yields a shared pointer and Settle wraps it in another, so one level
    // is taken off. The inner pointer is null when GetBackendStats itself failed.
    co_return *stats;
}

Task<std::optional<std::vector<LeaderboardRank>>>
LeaderboardManager::GetRankFromCache(LeaderboardCategory category) {
    // The overview kept from a read made before the player signed in may be null: then it is asked again.
    const LeaderboardReply<LeaderboardOverviewResponse> overview =
        co_await TryGetLeaderboardOverviewDataFromCache(category);
    // No value means that the overview is unknown, while an empty list means a board without
    // ranks; GetPercentageOnCurrentRank treats the latter as the top.
    if (!overview)
        co_return std::nullopt;
    // The list is a copy, so sorting leaves the cached overview in its own order. Ascending
    // thresholds are what GetPercentageOnCurrentRank needs, since it takes the next element as the
    // next rank.
    std::vector<LeaderboardRank> ranks = overview->Rankings.value_or(std::vector<LeaderboardRank>());
    std::ranges::sort(ranks, {}, &LeaderboardRank::Threshold);
    co_return ranks;
}

// Both overviews are needed, and -1 is returned if either is missing. When the boards disagree the
// later season wins: 4 for single player and 5 for multiplayer give 5.
Task<int> LeaderboardManager::GetCurrentSeasonNumber() {
    const auto singlePlayer = co_await TryGetLeaderboardOverviewDataFromCache(Category::SinglePlayer);
    const auto multiplayer = co_await TryGetLeaderboardOverviewDataFromCache(Category::Multiplayer);
    if (!singlePlayer || !multiplayer)
        co_return -1;
    const int current = std::max(singlePlayer->CurrentSeason, multiplayer->CurrentSeason);
    LogLine(fmt::format("Leaderboard Current Season SP {0} MP {1} current {2}", singlePlayer->CurrentSeason,
                        multiplayer->CurrentSeason, current));
    co_return current;
}

Task<bool> LeaderboardManager::IsInDownTime(GameModeType mode) {
    const Category category = LeaderboardIDForGameMode(mode);
    const auto overview = co_await TryGetLeaderboardOverviewDataFromCache(category);
    // The overview may be null here, and the null pointer is passed on for the helper to judge.
    co_return LeaderboardUtils::IsInDownTime(overview.get());
}

// Builds a change that shows no movement: both sides come from the same row, so a player at
// position 12 has 12 as previous and updated position, and the rank is likewise unchanged.
Task<LeaderboardChange> LeaderboardManager::MakeLeaderboardChangeForDownTime(LeaderboardCategory category) {
    const auto row = co_await GetPlayerCurrentRankingDataFromCache(category);
    // A failed request gives the neutral row and not null, so this mainly catches a read made
    // offline, which leaves no row to copy from.
    if (!row)
        throw std::runtime_error("The player's row is not known");
    co_return LeaderboardChange{.VellowayId = row->VellowayId,
                                .StartingScore = row->Score,
                                .PreviousPosition = row->Position,
                                .UpdatedPosition = row->Position,
                                .PreviousRank = row->Ranking,
                                .UpdatedRank = row->Ranking};
}

Task<bool> LeaderboardManager::ShouldShowEndOfSeasonPopup() {
    co_await m_Cache->IsCacheUpdating();
    co_return false;
}

// Finds how far a score has come from its rank's threshold to the next one. The ranks must be
// sorted by ascending threshold. With thresholds 100 and 300, a score of 150 is 50 into a span of
// 200, so Fraction is 0.25.
LeaderboardManager::RankProgress
LeaderboardManager::GetPercentageOnCurrentRank(const std::string& rankName, int score,
                                               const std::vector<LeaderboardRank>& ranks) {
    RankProgress progress;
    const auto current = std::ranges::find(ranks, rankName, &LeaderboardRank::Name);
    // For a name missing from a list that does have ranks, Current, Next and Fraction keep their
    // initial values and IsTopRank is false.
    if (current == ranks.end()) {
        // A board without ranks has nowhere further to go.
        progress.IsTopRank = ranks.empty();
        return progress;
    }
    progress.Current = *current;
    const auto next = std::next(current);
    progress.IsTopRank = next == ranks.end();
    if (progress.IsTopRank) {
        // There is no rank above, so Next repeats Current and a reader finds a real rank in both;
        // Fraction keeps its initial value.
        progress.Next = *current;
        return progress;
    }
    progress.Next = *next;
    const int span = next->Threshold - current->Threshold;
    // Two equal thresholds would divide by zero, so a span that is not positive gives 0. The clamp
    // covers a score outside the rank: 80 against thresholds 100 and 300 would be -0.1 and becomes
    // 0.
    progress.Fraction =
        span <= 0 ? 0 : std::clamp(float(score - current->Threshold) / float(span), 0.0f, 1.0f);
    return progress;
}

// Makes a new row on each call, so a caller that changes its copy does not alter the one another
// caller holds.
LeaderboardReply<LeaderboardResponseItem> LeaderboardManager::UnknownRaking() {
    return Share(LeaderboardResponseItem{{}, -1, "", "", 0, "Bronze"});
}

void LeaderboardManager::UpdatePlayerDisplayName(std::vector<LeaderboardResponseItem>& items) const {
    for (LeaderboardResponseItem& item : items)
        UpdatePlayerDisplayName(item);
}

// IsHubLoggedIn is false when there is no hub manager, so the pointer can be used below without a
// check of its own.
void LeaderboardManager::UpdatePlayerDisplayName(LeaderboardResponseItem& item) const {
    if (!IsHubLoggedIn())
        return;
    if (const auto profile = m_HubManager->GetPublicProfile())
        UpdateItemForID(item, *profile);
}

// Only the signed-in player's own row is renamed. Two empty ids do not count as a match; otherwise
// a row without an id would take the name of a profile without one.
void LeaderboardManager::UpdateItemForID(LeaderboardResponseItem& item,
                                         const PublicProfileSummaryData& profile) {
    if (!item.VellowayId.empty() && !profile.VellowayId.empty() && item.VellowayId == profile.VellowayId)
        item.DisplayName = profile.DisplayName;
}

// A stored read can succeed as a task and still hold null, since the reads return null on failure,
// so the reply is tested before its rows are touched.
void LeaderboardManager::UpdateDisplayNames(const LeaderboardReply<LeaderboardResponse>& reply) const {
    if (reply)
        UpdatePlayerDisplayName(reply->Items);
}

// Gives callers the same log forms as the reads here. rowsForm keeps its default of false, so a
// hub error other than a missing token is logged as an error.
void LeaderboardManager::LogLeaderboardException(const std::exception_ptr& error,
                                                 const std::string& hubContext) {
    LogAnyFailure(error, hubContext);
}

} // namespace Corvanta
