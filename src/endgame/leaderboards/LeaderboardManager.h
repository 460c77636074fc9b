#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "core/data/Enum.h"
#include "core/time/DateTime.h"
#include "endgame/leaderboards/LeaderboardClient.h"
#include "hub/core/cloud/LumoraCloudEnvironment.h"
#include "hub/core/values/Profiles.h"
#include "multiplayer/records/LobbyData.h"
#include "multiplayer/records/leaderboards/LeaderboardRecords.h"
#include "rules/scoring/PlayerPointsTally.h"
#include "rules/state/RandomNumberGenerator.h"

#include <map>
#include <memory>
#include <optional>

namespace Corvanta::VLW::Hub {
class HubManager;
}

namespace Corvanta {

class GameState;
class IPlayerNetworkIdManager;

using Lumora::Cloud::Shared::Application::VellowayLeaderboards::CorvantaBotRanking;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::CorvantaGameMode;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::CorvantaPlayerResult;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::HubResultStatus;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardChange;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardGameInfoResponse;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardOverviewResponse;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardRank;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardResponse;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardResponseItem;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardStatisticsResponse;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::LeaderboardStatusResponse;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::ScoreSubmissionResponseMultiple;

/// A reply of the leaderboard service that every holder shares; null when the request failed or the
/// device was offline. The manager edits some rows in place (display names, the player's row after a
/// game), and every holder sees it.
template <typename T>
using LeaderboardReply = std::shared_ptr<T>;

/// The game's one entry to ranked play: which games count, the boards' names, and every leaderboard
/// question of the screens, answered cache first. Service failures are logged here, and the screens get
/// null, or a neutral row, instead.
class LeaderboardManager : public TaskOwner {
public:
    static constexpr int LeaderboardTopEntryCount = 10;
    static constexpr int LeaderboardEntriesAroundPlayerTotal = 3;
    static constexpr const char* CorvantaSinglePlayerLeaderboard = "corvanta_singleplayer";
    static constexpr const char* CorvantaMultiplayerLeaderboard = "corvanta_multiplayer";

    /// 1 and 2 equal the game modes Singleplayer and Multiplayer.
    enum class LeaderboardCategory { Unknown, SinglePlayer, Multiplayer, SinglePlayerHoF, MultiplayerHoF };
    BOOST_DESCRIBE_NESTED_ENUM(LeaderboardCategory, Unknown, SinglePlayer, Multiplayer, SinglePlayerHoF,
                               MultiplayerHoF)

    /// The rank and stars that a seat is shown with.
    struct LeaderboardRankScore {
        std::string UserID;
        std::string Rank;
        int Score = 0;
        Corvanta::PlayerIdType PlayerIdType = Corvanta::PlayerIdType::Uninitialised;
    };

    /// Where a score stands between its rank and the next.
    struct RankProgress {
        LeaderboardRank Current, Next;
        float Fraction = 0; ///< Of the way from the current rank's threshold to the next one's; 0 at the top.
        bool IsTopRank = false;
    };

    class LeaderboardCache;

    LeaderboardManager();
    ~LeaderboardManager() override;

    /// Without the hub's environments, the development service is used.
    void Construct(VLW::Hub::HubManager& hubManager, IPlayerNetworkIdManager& networkIds,
                   VLW::Hub::ILumoraCloudEnvironmentSettingsProvider* environments);
    /// Points the client at the live service for the live hub, and at the development one otherwise.
    void Init();

    /// Raised after each full refresh of the cache.
    Event<> OnCacheRefreshed;
    /// The category the leaderboard screens open on.
    LeaderboardCategory m_CurrentCategoryPreference = LeaderboardCategory::Multiplayer;
    LeaderboardCategory CurrentCategoryPreference() const { return m_CurrentCategoryPreference; }
    void SetCurrentCategoryPreference(LeaderboardCategory category);

    /// At most one full refresh every 20 seconds.
    void RefreshCache();
    LeaderboardCache& Cache() { return *m_Cache; }

    bool IsLeaderboardFeatureDisabled() const { return m_IsLeaderboardFeatureDown; }
    bool IsLeaderboardDev() const {
        return m_LumoraCloudEnvironment != VLW::Hub::LumoraCloudEnvironment::Live;
    }
    std::string Debug_DevOrLive() const { return IsLeaderboardDev() ? "DEV" : "LIVE"; }
    bool DEBUG_FailScoreSubmission = false;
    void DEBUG_SetWarningFlag(bool show) { m_DEBUG_ShowLeaderboardWarning = show; }
    bool ShouldShowSeasonErrors(const LeaderboardOverviewResponse*) const {
        return m_DEBUG_ShowLeaderboardWarning;
    }

    // Identity, boards and which games count.
    /// The signed-in account's id; "" without a profile.
    std::string GetPlayerID() const;
    bool IsHubLoggedIn() const;
    bool IsOnline() const;
    bool IsLoggedInAndOnline() const { return IsHubLoggedIn() && IsOnline(); }
    bool IsLocalPlayerId(const std::string& playerId) const;
    /// Throws `std::invalid_argument` for Unknown.
    static std::string LeaderboardIDForCategory(LeaderboardCategory category);
    std::string GetLeaderboardIDForCategory(LeaderboardCategory category) const;
    static bool IsHallOfFameBoard(LeaderboardCategory category);
    /// Throws `std::invalid_argument` for a mode without a board.
    static LeaderboardCategory LeaderboardIDForGameMode(GameModeType mode);
    static LeaderboardCategory GetLeaderboardIDForLobbyData(const LobbyData& lobby);
    static LeaderboardCategory GetLeaderboardIDCategoryForLobbyData(GameModeType mode,
                                                                    const LobbyData& lobby);
    LeaderboardCategory GetLeaderboardID(GameModeType mode, const LobbyData& lobby) const {
        return GetLeaderboardIDCategoryForLobbyData(mode, lobby);
    }
    /// Games on one device and companion games never count.
    static bool IsRankedMode(const LobbyData& lobby);
    static bool IsRankedLobbyGame(bool isHubLoggedIn, const LobbyData& lobby);
    bool IsRankedMatch(GameModeType mode, const LobbyData& lobby) const;
    static CorvantaGameMode LumoraGameModeForState(const LobbyData& lobby);

    // The service's answers. A failure is logged and gives null.
    Task<LeaderboardReply<LeaderboardOverviewResponse>>
    GetLeaderboardOverviewData(LeaderboardCategory category);
    Task<LeaderboardReply<LeaderboardStatusResponse>> GetLeaderboardStatus(LeaderboardCategory category);
    Task<LeaderboardReply<LeaderboardStatusResponse>> GetLeaderboardMainStatus();
    /// `position` counts from 0.
    Task<LeaderboardReply<LeaderboardResponse>> GetLeaderboardPositions(LeaderboardCategory category,
                                                                        int position, int limit);
    Task<LeaderboardReply<LeaderboardResponse>> GetLeaderboardTopFewEntriesData(LeaderboardCategory category,
                                                                                int wanted);
    Task<LeaderboardReply<LeaderboardResponse>> GetLocalAreaData(LeaderboardCategory category,
                                                                 std::optional<int> season);
    /// A failure gives `UnknownRaking`, never null, so that a lobby can still rate the player.
    Task<LeaderboardReply<LeaderboardResponseItem>> GetPlayerCurrentRankingData(LeaderboardCategory category,
                                                                                std::string playerId,
                                                                                std::optional<int> season);
    Task<LeaderboardReply<LeaderboardResponseItem>> GetPlayerCurrentRankingData(LeaderboardCategory category,
                                                                                std::optional<int> season);
    Task<LeaderboardReply<LeaderboardStatisticsResponse>> GetBackendStats();
    Task<LeaderboardReply<LeaderboardGameInfoResponse>>
    CheckForUpdatesOnGames(std::vector<std::string> gameIds);

    // The same, from the cache where it holds them.
    Task<LeaderboardReply<LeaderboardOverviewResponse>>
    GetLeaderboardOverviewDataFromCache(LeaderboardCategory category);
    Task<LeaderboardReply<LeaderboardOverviewResponse>>
    TryGetLeaderboardOverviewDataFromCache(LeaderboardCategory category);
    Task<LeaderboardReply<LeaderboardStatusResponse>>
    GetLeaderboardStatusFromCache(LeaderboardCategory category);
    Task<LeaderboardReply<LeaderboardStatusResponse>> GetLeaderboardMainStatusFromCache();
    Task<LeaderboardReply<LeaderboardResponse>>
    GetLeaderboardTopFewEntriesDataFromCache(LeaderboardCategory category, int rows);
    Task<LeaderboardReply<LeaderboardResponse>> GetLocalAreaDataFromCache(LeaderboardCategory category);
    Task<LeaderboardReply<LeaderboardResponseItem>>
    GetPlayerCurrentRankingDataFromCache(LeaderboardCategory category);
    Task<LeaderboardReply<LeaderboardStatisticsResponse>> GetBackendStatsFromCache();
    /// The category's ranks, lowest threshold first; null without an overview.
    Task<std::optional<std::vector<LeaderboardRank>>> GetRankFromCache(LeaderboardCategory category);
    Task<std::optional<std::vector<LeaderboardRank>>> GetRankingList(LeaderboardCategory category) {
        return GetRankFromCache(category);
    }

    // Seasons, status and ranks.
    /// The later of the two boards' current seasons; -1 while either is unknown.
    Task<int> GetCurrentSeasonNumber();
    static bool TookPartInSeason(const LeaderboardResponseItem* row) {
        return row && row->GamesPlayedSinceReset > 0;
    }
    static bool TookPartInSeason(const LeaderboardReply<LeaderboardResponseItem>& row) {
        return TookPartInSeason(row.get());
    }
    static bool HasDownStatus(const LeaderboardStatusResponse* status) {
        return status && status->Status != HubResultStatus::OK;
    }
    /// Throws `std::invalid_argument` through the task for a mode without a board.
    Task<bool> IsInDownTime(GameModeType mode);
    /// A change that changes nothing, for the ranking screen during a season's break.
    Task<LeaderboardChange> MakeLeaderboardChangeForDownTime(LeaderboardCategory category);
    Task<bool> ShouldShowEndOfSeasonPopup();
    /// `ranks` must be sorted by threshold, lowest first. A rank covers the stars from its threshold.
    static RankProgress GetPercentageOnCurrentRank(const std::string& rankName, int score,
                                                   const std::vector<LeaderboardRank>& ranks);
    /// The neutral row of a player whose row could not be read.
    static LeaderboardReply<LeaderboardResponseItem> UnknownRaking();

    /// The signed-in player's rows take the name of the profile as it is now.
    void UpdatePlayerDisplayName(std::vector<LeaderboardResponseItem>& items) const;
    void UpdatePlayerDisplayName(LeaderboardResponseItem& item) const;
    static void UpdateItemForID(LeaderboardResponseItem& item, const PublicProfileSummaryData& profile);

    /// A failed request, in the form of its kind: the hub's with the caller's text, the others without.
    static void LogLeaderboardException(const std::exception_ptr& error, const std::string& hubContext);

    // The ranks that a lobby's seats are shown with.
    /// The width of the stars made up for a disguised computer player in the top rank.
    static constexpr int DisguisedAIScoreOffset = 200;

    /// Rated and looked-up people, then disguised computer players; empty offline or on any failure.
    Task<std::vector<LeaderboardRankScore>> GetRankingsForLobbyPlayers(LeaderboardCategory category,
                                                                       LobbyData lobby,
                                                                       RandomNumberGenerator random,
                                                                       bool includeLocal);
    /// The list last computed for the category; null for a lobby without players.
    Task<std::optional<std::vector<LeaderboardRankScore>>>
    GetRankingsForLobbyPlayersFromCache(LeaderboardCategory category, LobbyData lobby);
    /// Puts each person's stars and rank from before the game in place of what was shown.
    static void AddOrUpdateScoreForPlayersFromScoreResult(const ScoreSubmissionResponseMultiple& reply,
                                                          const OrderedMap<std::string, LobbyUserData>& users,
                                                          std::vector<LeaderboardRankScore>& rankings,
                                                          const LeaderboardManager& manager);
    /// A rank covers the stars from its threshold up to the next rank's.
    Task<std::string> GetMultiplayerRankingForScore(int stars);
    static std::string RankingForScore(int stars, const std::vector<LeaderboardRank>& ranks);
    /// Throws `std::invalid_argument` for a difficulty without a band.
    static std::pair<int, int> GetRankForAiType(AIPlayerType difficulty,
                                                const std::vector<LeaderboardRank>& ranks);
    LeaderboardRank GetRankForDisguisedAI(AIPlayerType difficulty, const std::vector<LeaderboardRank>& ranks,
                                          RandomNumberGenerator& random,
                                          const std::string* highestRank) const;
    int GetScoreForDisguisedAI(const LeaderboardRank& rank, const std::vector<LeaderboardRank>& ranks,
                               RandomNumberGenerator& random, std::optional<int> highestStars) const;
    /// The lowest row that the cached top list shows; none before it has arrived.
    std::optional<LeaderboardResponseItem>
    TryGetMaxVisibleLeaderboardScore(LeaderboardCategory category) const;

    // Results and resignations.
    static constexpr const char* LeaderboardPendingScoresKey = "LeaderboardPendingScores";
    static constexpr const char* LeaderboardPendingScoresClearedKey = "LeaderboardPendingScoresCleared";
    static constexpr int RetryScoreSubmissionCount = 3;
    /// Between two attempts of one submission. A lobby's result counts once the lobby is finished, and the
    /// player whose device marks it may be seconds behind this one.
    static constexpr TimeSpan RetryScoreSubmissionPause = TimeSpan::FromSeconds(2);

    struct PendingPlayerResult {
        std::string VellowayId;
        int Score = 0;
        int BotRanking = 0; ///< A `CorvantaBotRanking` number.
    };
    /// A game's result as the device keeps it to send later.
    struct PendingScore {
        std::string GameId;
        int CorvantaGameMode = 0;
        std::vector<PendingPlayerResult> PlayerResults;
    };

    /// A single-player game's moves, from its creation, as the service plays them again.
    using GameMoves = std::vector<Plexor::Values::Game::NetworkGameEvent>;

    /// Sends a finished ranked game's result; null when it is not ranked, offline, or every attempt failed.
    /// A single-player game's result goes with its moves, since the service has no other way to check it.
    Task<LeaderboardReply<ScoreSubmissionResponseMultiple>> SendGameScores(const GameState& gameState,
                                                                           PlayerIdType localPlayerId);
    /// Up to three attempts with retries; only failures are tried again.
    Task<LeaderboardReply<ScoreSubmissionResponseMultiple>> SubmitScore(PendingScore score, bool withRetry,
                                                                        GameMoves moves = {});
    std::optional<Task<LeaderboardReply<ScoreSubmissionResponseMultiple>>>
    GetScoreResponseForGameID(const std::string& gameId) const;
    static bool IsFailedScoreResponse(const ScoreSubmissionResponseMultiple* reply);
    void UpdateLocalCache(const ScoreSubmissionResponseMultiple* reply, GameModeType mode);
    std::vector<CorvantaPlayerResult>
    GetPlayerResultsFromCurrentGameState(const LobbyData& lobby,
                                         const OrderedMap<PlayerIdType, PlayerPointsTally>* finalScores,
                                         PlayerIdType localPlayerId) const;
    static CorvantaBotRanking BotRankingForPlayer(const LobbyUserData& member);
    static PendingScore CreatePendingScoreSubmission(std::string gameId, CorvantaGameMode mode,
                                                     const std::vector<CorvantaPlayerResult>& results);
    static VLW::Leaderboard::Client::Request::PlayerSubmitsScoreToQvtArgs
    CreateSubmitScoreArgsForPendingScore(const PendingScore& score);
    /// Sends the results kept on the device; gives how many went through. Those that fail stay kept.
    Task<int> SendAnyPendingScores();
    /// Throws `Json::Exception` for a stored text that cannot be read.
    std::vector<PendingScore> GetPendingScoresFromStorage() const;
    void SetPendingScoresFromStorage(const PendingScore& score);
    static void SavePendingScoreList(const std::vector<PendingScore>& scores);
    /// Once per install, forgets the scores that older versions kept to send later.
    void RunLeaderboardPendingStorageCheckAndCleardown();
    /// Tells the service that the local player gave the game up; nothing is awaited.
    void ResignGame(const LobbyData& lobby, PlayerIdType localPlayerId);

private:
    Task<LeaderboardReply<ScoreSubmissionResponseMultiple>> SubmitOnce(PendingScore score, int attempt,
                                                                       GameMoves moves);
    Task<> SendResignation(VLW::Leaderboard::Client::Request::PlayerResignGameQvtArgs args);
    Task<LeaderboardReply<ScoreSubmissionResponseMultiple>> SendAndKeep(PendingScore score, GameModeType mode,
                                                                        GameMoves moves);
    static Task<LeaderboardReply<ScoreSubmissionResponseMultiple>>
    ShareSubmission(Task<ScoreSubmissionResponseMultiple> request);

    void OnLogout();
    void OnLoginSuccessful(const HubPlayerProfile& profile);
    void CacheRefreshed();
    void UpdateDisplayNames(const LeaderboardReply<LeaderboardResponse>& reply) const;
    /// Logs a failed read of a board, its status or the statistics; a refusal as disabled marks the feature
    /// as down.
    void OnBoardReadFailed(const std::exception_ptr& failure, const std::string& context);

    VLW::Hub::HubManager* m_HubManager = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIDManager = nullptr;
    VLW::Hub::LumoraCloudEnvironment m_LumoraCloudEnvironment = VLW::Hub::LumoraCloudEnvironment::DEV;
    std::unique_ptr<LeaderboardCache> m_Cache;
    std::map<std::string, Task<ScoreSubmissionResponseMultiple>> m_SubmittedGameResponses;
    bool m_IsLeaderboardFeatureDown = false;
    bool m_DEBUG_ShowLeaderboardWarning = false;
};

BOOST_DESCRIBE_STRUCT(LeaderboardManager::PendingPlayerResult, (), (VellowayId, Score, BotRanking))
BOOST_DESCRIBE_STRUCT(LeaderboardManager::PendingScore, (), (GameId, CorvantaGameMode, PlayerResults))

} // namespace Corvanta
