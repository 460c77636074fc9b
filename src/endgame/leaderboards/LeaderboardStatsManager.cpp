/*
 * Keeps the account's play statistics in the hub cloud save and adds finished games, play time and
 * seen season ends to them. CloudSaveManager converts between the saved JSON and LeaderboardStats,
 * while LeaderboardStatsManager picks between the cached and the online copy. Changes go through
 * Update, which queues them so that one load, change and save ends before the next begins. Reads
 * go through GetCurrentLeaderboardStats, which falls back to an empty record; updates use
 * LoadForUpdate, which can refuse. RunSave spaces the writes out.
 */
#include "endgame/leaderboards/LeaderboardStatsManager.h"

#include "app/logging/LoggingManager.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/JsonMapping.h"
#include "core/time/Clock.h"
#include "endgame/EndGameView.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"
#include "rules/state/GameState.h"

#include <set>

namespace Corvanta {
namespace {

// A save that does not fit the record is logged and treated as absent, so one bad copy does not
// stop the other from being used. The format must have a single placeholder, for the data.
std::optional<LeaderboardStats> Parse(const VLW::Hub::CloudSave& save, std::string_view errorFormat) {
    try {
        return Json::FromValue<LeaderboardStats>(Json::Value(save.Data));
    } catch (const std::exception&) {
        Log::Error(fmt::format(fmt::runtime(errorFormat), Json::Serialize(Json::Value(save.Data))));
        return std::nullopt;
    }
}

int64_t FileTimeNow() {
    return Clock::UtcNow().Ticks - DateTime::FromDate(1601, 1, 1).Ticks;
}

} // namespace

void CloudSaveManager::Construct(
    Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveProvider& provider,
    Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveStore& store) {
    m_LumoraCloudSaveProvider = &provider;
    m_LumoraCloudSaveStore = &store;
}

// OnlineReadFailed is passed on because an online save that could not be read and one that does
// not exist both leave OnlineSave empty, and LoadForUpdate has to tell them apart.
Task<Saves> CloudSaveManager::Load() {
    const GetCloudSavesResult reply =
        co_await m_LumoraCloudSaveProvider->GetCloudSaveForCurrentGameAsync({}, TIMEOUT);
    Saves saves{.OnlineReadFailed = reply.OnlineReadFailed};
    if (reply.CachedSave)
        saves.CachedSave =
            Parse(*reply.CachedSave, "CloudSaveManager - Load - Unable to parse CachedSave {0}");
    if (reply.OnlineSave) {
        Log::Info("MetagameCloudSaveManager - Load - Found OnlineSave - Not showing data");
        saves.OnlineSave =
            Parse(*reply.OnlineSave, "MetagameCloudSaveManager - Load - Unable to parse OnlineSave {0}");
    }
    co_return saves;
}

Task<> CloudSaveManager::Save(LeaderboardStats stats) {
    co_await m_LumoraCloudSaveStore->SetCloudSaveAsync(Json::ToValue(stats).as_object());
}

void LeaderboardStatsManager::Construct(LeaderboardManager& leaderboardManager,
                                        CloudSaveManager& cloudSaveManager) {
    m_LeaderboardManager = &leaderboardManager;
    m_CloudSaveManager = &cloudSaveManager;
}

LeaderboardStats LeaderboardStatsManager::Choose(const Saves& saves) {
    if (saves.OnlineSave) {
        if (saves.CachedSave && saves.CachedSave->TotalHoursPlayed > saves.OnlineSave->TotalHoursPlayed)
            return *saves.CachedSave;
        return *saves.OnlineSave;
    }
    return saves.CachedSave.value_or(LeaderboardStats());
}

// For reading only: being signed out or failing to load looks the same as having no history.
// Saving this result after a change could replace a real record with a nearly empty one.
Task<LeaderboardStats> LeaderboardStatsManager::GetCurrentLeaderboardStats() {
    if (!m_LeaderboardManager->IsHubLoggedIn())
        co_return LeaderboardStats();
    try {
        co_return Choose(co_await m_CloudSaveManager->Load());
    } catch (const std::exception& error) {
        Log::Error("Problem loading cloud save");
        Log::Error(error.what());
        co_return LeaderboardStats();
    }
}

// Loads a record that is going to be written back. Where GetCurrentLeaderboardStats would give an
// empty record for a failure, this gives nullopt, meaning that nothing may be saved.
Task<std::optional<LeaderboardStats>> LeaderboardStatsManager::LoadForUpdate() {
    if (!m_LeaderboardManager->IsHubLoggedIn())
        co_return std::nullopt;
    try {
        const Saves saves = co_await m_CloudSaveManager->Load();
        // Choose would return a fresh record here, and saving that would wipe the online history.
        // A cached copy is enough to go on with.
        if (saves.OnlineReadFailed && !saves.CachedSave) {
            Log::Warning("The statistics could not be read, so they are left as they are");
            co_return std::nullopt;
        }
        co_return Choose(saves);
    } catch (const std::exception& error) {
        Log::Error("Problem loading cloud save");
        Log::Error(error.what());
        co_return std::nullopt;
    }
}

// Returns without waiting for the write, so the caller does not learn of a failure; RunSave logs
// it.
void LeaderboardStatsManager::SaveLeaderboardStats(LeaderboardStats stats) {
    RunSave(std::move(stats));
}

Task<> LeaderboardStatsManager::RunSave(LeaderboardStats stats) {
    ++m_Saving;
    // A negative time means no save so far, and the huge value then skips the wait. Otherwise the
    // tick difference becomes seconds: with a minimum of 10 and 4 seconds gone, the delay would be
    // 6.
    const double sinceLast = m_LastSaveTimeUTC < 0
                                 ? std::numeric_limits<double>::max()
                                 : double(FileTimeNow() - m_LastSaveTimeUTC) / TimeSpan::kTicksPerSecond;
    if (sinceLast < MinTimeBetweenSavesSeconds)
        co_await Delay(TimeSpan::FromSeconds(MinTimeBetweenSavesSeconds - sinceLast));
    // Stamped after the delay, so the record carries the time of the write and not of the request.
    // A write that then fails still counts towards the spacing.
    m_LastSaveTimeUTC = stats.LastSaveTimeUTC = FileTimeNow();
    try {
        co_await m_CloudSaveManager->Save(std::move(stats));
    } catch (const std::exception& error) {
        Log::Error(std::string("The statistics could not be saved: ") + error.what());
    }
    --m_Saving;
}

int LeaderboardStats::GetAverageTicketsCompletedPerGame() const {
    const int games = GetTotalGamesPlayed();
    // The double division keeps the fraction for the rounding: 5 tickets in 2 games are 2.5 and
    // give 2, while 7 in 2 are 3.5 and give 4.
    return games < 1 ? 0 : int(std::nearbyint(double(TotalTicketsCompleted) / games));
}

Task<bool> LeaderboardStatsManager::HaveSeenSeasonEnd(int season) {
    const LeaderboardStats stats = co_await GetCurrentLeaderboardStats();
    const bool* seen = stats.SeenSeasonPopup.Find(season);
    // A season without an entry counts as not seen, and so does any season when the record could
    // not be loaded.
    co_return seen && *seen;
}

void LeaderboardStatsManager::RecordSeenSeasonEnd(int season) {
    Update([season](LeaderboardStats& stats) {
        stats.SeenSeasonPopup[season] = true;
        LoggingManager::Log(LogFlags::LeaderboardStatistics,
                            fmt::format("Leaderboard Season recording Seen {0}", season));
    });
}

// m_LastUpdate is the tail of the queue, and each new update waits for the one before it. Without
// that, two updates could load the same record and the later save would undo the earlier change.
// The change runs later, so it must own what it captures.
void LeaderboardStatsManager::Update(std::function<void(LeaderboardStats&)> change) {
    m_LastUpdate = RunUpdate(m_LastUpdate, std::move(change));
}

Task<> LeaderboardStatsManager::RunUpdate(Task<> previous, std::function<void(LeaderboardStats&)> change) {
    // A plain co_await would rethrow a failure of the earlier update and lose this change with it.
    co_await WhenAny(previous); // however it ended
    std::optional<LeaderboardStats> stats = co_await LoadForUpdate();
    // Without a record to build on the change is dropped, not retried.
    if (!stats)
        co_return;
    change(*stats);
    // Awaiting the save, with its delay, keeps the next update from loading until this one has
    // been written or has failed.
    co_await RunSave(std::move(*stats));
}

namespace {

void IncrementOrAdd(LeaderboardStats::Counts& counts, const std::string& key, int amount = 1) {
    counts[key] += amount;
}

// The count is the number of values before this one. A mean of 40 over 3 games and a new 60 give
// (120 + 60) / 4 = 45; with a count of 0 the result is the value itself.
double RunningMean(double mean, int count, double value) {
    return (mean * count + value) / (count + 1);
}

} // namespace

// Copies what the statistics need out of the game, so the queued change does not depend on a
// GameState that may be gone by then. LobbyData must be set. A player without a seat, tally or
// lobby entry leaves those fields at their defaults.
LeaderboardStatsManager::GamePlayed
LeaderboardStatsManager::ReadGame(const GameState& gameState, GameModeType mode, PlayerIdType player) {
    const LobbyData& lobby = *gameState.LobbyData;
    GamePlayed game{.ModeName = ToString(mode),
                    .MapName = lobby.LobbyRoomData.MapName,
                    .MapId = gameState.GameMap,
                    .LobbyMode = lobby.LobbyRoomData.GameMode,
                    .IsRankedMode = LeaderboardManager::IsRankedMode(lobby)};
    if (const PlayerGameState* seat = gameState.GetPlayerGameState(player)) {
        game.CompletedTickets = seat->CompletedDestinationCardIds;
        game.TicketsHeld = Count(seat->DestinationCardIds);
        // The set counts a city once per game however many routes meet there: routes A to B and B
        // to C give A, B and C.
        std::set<std::string> cities;
        for (const Route& route : seat->ClaimedRoutes) {
            const RouteRawData& row = gameState.RouteRow(route.RouteId);
            cities.insert(row.CityId1);
            cities.insert(row.CityId2);
        }
        game.VisitedCities.assign(cities.begin(), cities.end());
    }
    // The place depends on the totals of all seats, so they are collected before this player's
    // tally is judged.
    std::map<PlayerIdType, int> scores;
    for (const auto& [seat, tally] : gameState.FinalScores)
        scores[seat] = tally.GetPointTotal();
    if (const PlayerPointsTally* tally = gameState.FinalScores.Find(player)) {
        game.LongestRoute = tally->LongestRouteLength;
        game.Points = tally->GetPointTotal();
        // Players level in first place have all won.
        game.IsWon = EndGameView::GetPlayerPlace(player, scores, gameState.FinalScores,
                                                 gameState.IsRuleEnabled(ExtraGameRuleType::Tiebreaker)) == 1;
    }
    if (const LobbyUserData* member = lobby.GetPlayerData(player)) {
        game.CharacterId = member->CharacterId;
        game.ColourId = member->ColourId;
        game.LocomotiveId = member->LocomotiveId;
        game.CarriageId = member->CarriageId;
    }
    return game;
}

void LeaderboardStatsManager::AddGame(LeaderboardStats& stats, const GamePlayed& game) {
    stats.TotalTicketsCompleted += Count(game.CompletedTickets);
    stats.AllTicketsChosenCount += game.TicketsHeld;
    if (game.IsRankedMode)
        IncrementOrAdd(stats.GameModePlayedTimes, game.ModeName);
    if (game.IsWon)
        ++stats.TotalGamesWon;
    // A win in any other lobby mode adds to TotalGamesWon but to neither of these pairs, so the
    // two need not add up to the total.
    if (game.LobbyMode == GameModeType::Singleplayer) {
        ++stats.TotalGamesPlayedSP;
        stats.TotalGamesWonSP += game.IsWon;
    } else if (game.LobbyMode == GameModeType::Multiplayer) {
        ++stats.TotalGamesPlayedMP;
        stats.TotalGamesWonMP += game.IsWon;
    }
    for (const std::string& ticket : game.CompletedTickets)
        IncrementOrAdd(stats.MapTicketCompletionCounts, game.MapName + MapToRouteDelimiter + ticket);
    for (const std::string& city : game.VisitedCities)
        IncrementOrAdd(stats.CityVisitCounts, city);
    // The post-increment hands RunningMean the old count and moves the stored one on, so mean and
    // count stay in step.
    stats.LongestRouteCurrentAverage =
        RunningMean(stats.LongestRouteCurrentAverage, stats.LongestRouteCount++, game.LongestRoute);
    stats.AverageScore = RunningMean(stats.AverageScore, stats.AverageScoreCount++, game.Points);
    IncrementOrAdd(stats.CharacterUsageCounts, game.CharacterId);
    IncrementOrAdd(stats.ColourUsageCounts, game.ColourId);
    IncrementOrAdd(stats.MapUsageCounts, game.MapName);
    IncrementOrAdd(stats.LocomotiveUsageCounts, game.LocomotiveId);
    IncrementOrAdd(stats.CarriageUsageCounts, game.CarriageId);
    // High scores are keyed by map id, whereas the usage table above goes by map name. The null
    // test comes first, so the first game on a map is recorded even with a score of zero or below.
    const int* best = stats.MapHighScores.Find(game.MapId);
    if (!best || game.Points >= *best)
        stats.MapHighScores[game.MapId] = game.Points;
}

void LeaderboardStatsManager::UpdateAndSaveLeaderboardStatsForGame(const GameState& gameState,
                                                                   GameModeType mode, PlayerIdType player) {
    // ReadGame runs while the capture is built, before anything is queued. Capturing gameState by
    // reference would read it whenever the update's turn came.
    Update([game = ReadGame(gameState, mode, player)](LeaderboardStats& stats) { AddGame(stats, game); });
}

void LeaderboardStatsManager::UpdateTimePlayed(double seconds) {
    Update([seconds](LeaderboardStats& stats) {
        // 5400 seconds add 1.5 hours. Choose compares this total, so it also decides which copy of
        // the record is used.
        stats.TotalHoursPlayed += seconds / 60 / 60;
        LoggingManager::Log(LogFlags::LeaderboardStatistics,
                            fmt::format("Updated Time Played to {0:.4f} ", stats.TotalHoursPlayed) +
                                fmt::format("Time Passed {0}", seconds));
    });
}

Task<std::optional<LeaderboardStatisticsResponse>> LeaderboardStatsManager::GetBackendStats() {
    // Declared outside the try so that it is still empty after an exception, which sends the
    // method to the stored copy.
    LeaderboardReply<LeaderboardStatisticsResponse> reply;
    try {
        reply = co_await m_LeaderboardManager->GetBackendStatsFromCache();
    } catch (...) {
        // Without the service the copy kept in the record stands.
        LeaderboardManager::LogLeaderboardException(std::current_exception(), "Backend Stats");
    }
    LeaderboardStats stats = co_await GetCurrentLeaderboardStats();
    // A reply without Statistics is treated like no reply. Otherwise it replaces the stored
    // statistics in this local copy, and nothing is saved here.
    if (reply && reply->Statistics) {
        for (const auto& [key, entry] : *reply->Statistics) {
            Log::Info("LEADER_BOARD Backend Stats key " + key);
            Log::Info("LEADER_BOARD Backend Stats Value LeaderboardID " + entry.LeaderboardId + " ");
            Log::Info("LEADER_BOARD Backend Stats key HighestRankAchieved " + entry.HighestRankAchieved);
        }
        stats.BackendStatistics = *reply;
    }
    co_return stats.BackendStatistics;
}

} // namespace Corvanta
