#pragma once

#include "core/data/Json.h"
#include "core/data/OrderedMap.h"
#include "core/time/DateTime.h"
#include "hub/core/values/HubResult.h"
#include "hub/core/values/VellowayHubGame.h"
#include "multiplayer/records/service/NetworkGameEvent.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// The leaderboard service's records, for the game and the server alike. The error code, the hub's result
// status and the hub game travel by name (with `kWire`); the game mode, the kind of player and the HTTP
// status travel as numbers, so they are left without names here. Members that a reply leaves out keep
// the values below.

namespace Corvanta::VLW::Leaderboard::Client::Constants {

/// The ids of this game's boards, in requests and as the keys of the statistics.
struct LeaderboardIds {
    struct Corvanta {
        static constexpr const char* Singleplayer = "corvanta_singleplayer";
        static constexpr const char* Multiplayer = "corvanta_multiplayer";
    };
};

struct LeaderboardErrorCodes {
    /// The hub error code that marks a leaderboard error.
    static constexpr int LeaderboardError = 42;
};

} // namespace Corvanta::VLW::Leaderboard::Client::Constants

namespace Corvanta::Lumora::Cloud::Shared::Application::VellowayLeaderboards {

inline constexpr Json::Options kWire{.EnumNames = true};

/// These travel by name.
enum class LeaderboardErrorCode {
    Unknown,
    LeaderboardNotFound,
    UserNotFound,
    InvalidResultSubmission,
    TooManyResultsRequested,
    DatabaseAccessError,
    LeaderboardOutOfRange,
    InvalidLeaderboardDefinition,
    InternalServerError,
    FeatureDisabled,
    SeasonEnded,
    HoFDisabled,
    DuplicateKey
};
BOOST_DESCRIBE_ENUM(LeaderboardErrorCode, Unknown, LeaderboardNotFound, UserNotFound, InvalidResultSubmission,
                    TooManyResultsRequested, DatabaseAccessError, LeaderboardOutOfRange,
                    InvalidLeaderboardDefinition, InternalServerError, FeatureDisabled, SeasonEnded,
                    HoFDisabled, DuplicateKey)

/// These travel as numbers.
enum class CorvantaGameMode {
    Unknown,
    SinglePlayer,
    PlayWithFriends,
    LocalPlay,
    UnlimitedAsync,
    LimitedTimeAsync,
    OnlineMultiplayer
};

/// These travel as numbers.
enum class CorvantaBotRanking { Unknown, HumanPlayer, ResignedHumanPlayer, Easy, Medium, Hard };

/// A seat that an account holds, or held until it resigned.
inline bool IsAccountSeat(CorvantaBotRanking ranking) {
    return ranking == CorvantaBotRanking::HumanPlayer || ranking == CorvantaBotRanking::ResignedHumanPlayer;
}

inline bool IsComputerSeat(CorvantaBotRanking ranking) {
    return ranking == CorvantaBotRanking::Easy || ranking == CorvantaBotRanking::Medium ||
           ranking == CorvantaBotRanking::Hard;
}

using HubResult = Lumora::Cloud::Shared::HubResult;
using HubResultStatus = Lumora::Cloud::Shared::HubResultStatus;

struct LeaderboardInfo {
    std::string LeaderboardId;
    int Version = 0; ///< The season.
    DateTime Timestamp;

    bool operator==(const LeaderboardInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(LeaderboardInfo, (), (LeaderboardId, Version, Timestamp))

/// One row of a board. `Score` counts stars and `Ranking` names a rank.
struct LeaderboardResponseItem : HubResult {
    int Position = 0;
    std::string VellowayId, DisplayName;
    int Score = 0;
    std::string Ranking;
    int GamesPlayed = 0, GamesWon = 0, GamesPlayedSinceReset = 0, TieBreakerValue = 0, GamesWonSinceReset = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardResponseItem, (HubResult),
                      (Position, VellowayId, DisplayName, Score, Ranking, GamesPlayed, GamesWon,
                       GamesPlayedSinceReset, TieBreakerValue, GamesWonSinceReset))

struct LeaderboardResponse : HubResult {
    std::optional<VellowayLeaderboards::LeaderboardInfo> LeaderboardInfo;
    std::vector<LeaderboardResponseItem> Items;
};
BOOST_DESCRIBE_STRUCT(LeaderboardResponse, (HubResult), (LeaderboardInfo, Items))

struct LeaderboardHallOfFameResponseItem : HubResult {
    int PreviousScore = 0, DecayAmount = 0, StarsAdded = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardHallOfFameResponseItem, (HubResult),
                      (PreviousScore, DecayAmount, StarsAdded))

struct LeaderboardRank {
    std::string Name;
    int Threshold = 0; ///< The stars that it takes.
    int GracePeriod = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRank, (), (Name, Threshold, GracePeriod))

struct Season {
    int SeasonNumber = 0;
};
BOOST_DESCRIBE_STRUCT(Season, (), (SeasonNumber))

struct LeaderboardOverviewResponse : HubResult {
    std::string LeaderboardId;
    int NumPositions = 0, NumEntries = 0;
    bool WillReset = false;
    DateTime SeasonEndDateTime, NextResetDateTime;
    std::optional<std::vector<LeaderboardRank>> Rankings; ///< From the lowest threshold up.
    std::optional<std::vector<Season>> PreviousSeasons;
    int CurrentSeason = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardOverviewResponse, (HubResult),
                      (LeaderboardId, NumPositions, NumEntries, WillReset, SeasonEndDateTime,
                       NextResetDateTime, Rankings, PreviousSeasons, CurrentSeason))

struct LeaderboardPreviousSeasonsResponse : HubResult {
    std::vector<Season> PreviousSeasons;
};
BOOST_DESCRIBE_STRUCT(LeaderboardPreviousSeasonsResponse, (HubResult), (PreviousSeasons))

/// What one game did to one account's row.
struct LeaderboardChange {
    std::string VellowayId;
    std::optional<VellowayLeaderboards::LeaderboardInfo> LeaderboardInfo;
    int StartingScore = 0, ScoreChange = 0, StartingTieBreaker = 0, TieBreakerChange = 0;
    int PreviousPosition = 0, UpdatedPosition = 0;
    std::string PreviousRank, UpdatedRank;
    int RemainingGracePeriod = 0;
    bool DidWin = false;
    int GamesPlayed = 0;

    bool operator==(const LeaderboardChange&) const = default;
};
BOOST_DESCRIBE_STRUCT(LeaderboardChange, (),
                      (VellowayId, LeaderboardInfo, StartingScore, ScoreChange, StartingTieBreaker,
                       TieBreakerChange, PreviousPosition, UpdatedPosition, PreviousRank, UpdatedRank,
                       RemainingGracePeriod, DidWin, GamesPlayed))

struct ScoreSubmissionResponse : HubResult {
    std::optional<VellowayLeaderboards::LeaderboardChange> LeaderboardChange;
    std::optional<LeaderboardResponse> UpdatedLeaderboard;
};
BOOST_DESCRIBE_STRUCT(ScoreSubmissionResponse, (HubResult), (LeaderboardChange, UpdatedLeaderboard))

struct ScoreSubmissionResponseMultiple : HubResult {
    std::optional<std::vector<LeaderboardChange>> LeaderboardChanges;
    std::optional<LeaderboardResponse> UpdatedLeaderboard;
};
BOOST_DESCRIBE_STRUCT(ScoreSubmissionResponseMultiple, (HubResult), (LeaderboardChanges, UpdatedLeaderboard))

struct LeaderboardGameInfo {
    std::string GameId;
    bool DoesExist = false;
    DateTime RecordedAt;
};
BOOST_DESCRIBE_STRUCT(LeaderboardGameInfo, (), (GameId, DoesExist, RecordedAt))

struct LeaderboardGameInfoResponse : HubResult {
    std::vector<LeaderboardGameInfo> GameInfo;
};
BOOST_DESCRIBE_STRUCT(LeaderboardGameInfoResponse, (HubResult), (GameInfo))

struct LeaderboardStatisticsDto {
    std::string LeaderboardId, HighestRankAchieved;
    int MostStarsAchieved = 0, LongestWinStreak = 0, GamesWonSinceReset = 0, GamesWon = 0, GamesPlayed = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderboardStatisticsDto, (),
                      (LeaderboardId, HighestRankAchieved, MostStarsAchieved, LongestWinStreak,
                       GamesWonSinceReset, GamesWon, GamesPlayed))

struct LeaderboardStatisticsResponse : HubResult {
    /// By board id.
    std::optional<OrderedMap<std::string, LeaderboardStatisticsDto>> Statistics;
};
BOOST_DESCRIBE_STRUCT(LeaderboardStatisticsResponse, (HubResult), (Statistics))

struct LeaderboardStatusResponse : HubResult {
    bool HasStatus = false;
    std::string StatusMessage;
};
BOOST_DESCRIBE_STRUCT(LeaderboardStatusResponse, (HubResult), (HasStatus, StatusMessage))

/// A player's final points in a game sent for the boards.
struct PlayerResult {
    std::string VellowayId;
    int Score = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerResult, (), (VellowayId, Score))

struct CorvantaPlayerResult : PlayerResult {
    CorvantaBotRanking BotRanking = CorvantaBotRanking::Unknown;
};
BOOST_DESCRIBE_STRUCT(CorvantaPlayerResult, (PlayerResult), (BotRanking))

/// What the leaderboard errors have in common.
class ILeaderboardException {
public:
    virtual ~ILeaderboardException() = default;
    virtual int HttpStatusCode() const = 0;
    virtual VellowayLeaderboards::LeaderboardErrorCode LeaderboardErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
};

/// The service's error reply, sent with HTTP 200.
struct LeaderboardErrorResponse {
    HubResultStatus Status = HubResultStatus::Error;
    int HubErrorCode = VLW::Leaderboard::Client::Constants::LeaderboardErrorCodes::LeaderboardError;
    std::string ErrorMessage;
    int HttpStatusCode = 0;
    VellowayLeaderboards::LeaderboardErrorCode LeaderboardErrorCode{};
};
BOOST_DESCRIBE_STRUCT(LeaderboardErrorResponse, (),
                      (Status, HubErrorCode, ErrorMessage, HttpStatusCode, LeaderboardErrorCode))

class LeaderboardException : public std::runtime_error, public ILeaderboardException {
public:
    LeaderboardException(int httpStatusCode, VellowayLeaderboards::LeaderboardErrorCode code,
                         std::string message)
        : std::runtime_error(message),
          m_HttpStatusCode(httpStatusCode),
          m_Code(code),
          m_Message(std::move(message)) {}

    static LeaderboardException FeatureDisabled() {
        return {503, LeaderboardErrorCode::FeatureDisabled, "LEADERBOARD_FEATURE_DISABLED"};
    }
    static LeaderboardException HoFDisabled() {
        return {503, LeaderboardErrorCode::HoFDisabled, "LEADERBOARD_HOF_FEATURE_DISABLED"};
    }

    int HttpStatusCode() const override { return m_HttpStatusCode; }
    VellowayLeaderboards::LeaderboardErrorCode LeaderboardErrorCode() const override { return m_Code; }
    const std::string& ErrorMessage() const override { return m_Message; }

    LeaderboardErrorResponse ToResponse() const {
        return {
            .ErrorMessage = m_Message, .HttpStatusCode = m_HttpStatusCode, .LeaderboardErrorCode = m_Code};
    }

private:
    int m_HttpStatusCode;
    VellowayLeaderboards::LeaderboardErrorCode m_Code;
    std::string m_Message;
};

} // namespace Corvanta::Lumora::Cloud::Shared::Application::VellowayLeaderboards

// The arguments that the game fills in; the client turns each into a request body that starts with the
// hub token.
namespace Corvanta::VLW::Leaderboard::Client::Request {

using Lumora::Cloud::Shared::Application::VellowayLeaderboards::CorvantaGameMode;
using Lumora::Cloud::Shared::Application::VellowayLeaderboards::CorvantaPlayerResult;

struct PlayerRequestsLeaderboardOverviewArgs {
    std::string LeaderboardId;
    std::optional<bool> HallOfFame;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsLeaderboardOverviewArgs, (), (LeaderboardId, HallOfFame))

struct PlayerRequestsLeaderboardStatus {
    std::string LeaderboardId;
    std::optional<bool> HallOfFame;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsLeaderboardStatus, (), (LeaderboardId, HallOfFame))

struct PlayerRequestsLeaderboardNearArgs {
    std::string LeaderboardId;
    int Limit = 0;
    std::optional<int> Season;
    std::optional<bool> HallOfFame;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsLeaderboardNearArgs, (), (LeaderboardId, Limit, Season, HallOfFame))

struct PlayerRequestsLeaderboardRangeArgs {
    std::string LeaderboardId;
    int Position = 0; ///< An offset from the top, from 0.
    int Limit = 0;
    std::optional<int> Season;
    std::optional<bool> HallOfFame;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsLeaderboardRangeArgs, (),
                      (LeaderboardId, Position, Limit, Season, HallOfFame))

struct PlayerGetsLeaderboardPositionArgs {
    std::string LeaderboardId, PlayerId;
    std::optional<int> Season;
    std::optional<bool> HallOfFame;
};
BOOST_DESCRIBE_STRUCT(PlayerGetsLeaderboardPositionArgs, (), (LeaderboardId, PlayerId, Season, HallOfFame))

struct PlayerGetsGameResultArgs {
    std::vector<std::string> GameIds;
};
BOOST_DESCRIBE_STRUCT(PlayerGetsGameResultArgs, (), (GameIds))

struct PlayerRequestsLeaderboardStatisticsArgs {
    VellowayHubGame ClientGame = VellowayHubGame::Unknown;
    std::string VellowayId;
};
BOOST_DESCRIBE_STRUCT(PlayerRequestsLeaderboardStatisticsArgs, (), (ClientGame, VellowayId))

/// A finished game's result, or a resignation from one.
struct PlayerSubmitsScoreToQvtArgs {
    std::string GameId;
    CorvantaGameMode GameMode = CorvantaGameMode::Unknown;
    std::vector<CorvantaPlayerResult> Scores;
    std::optional<int> LeaderboardResultLimit;
    /// A single-player game's moves, from its creation, as an online game's travel: the service counts its
    /// result only if they give it. Nothing else reaches the service of a game that has no table there.
    std::optional<std::vector<Plexor::Values::Game::NetworkGameEvent>> GameEvents;
};
BOOST_DESCRIBE_STRUCT(PlayerSubmitsScoreToQvtArgs, (),
                      (GameId, GameMode, Scores, LeaderboardResultLimit, GameEvents))

using PlayerResignGameQvtArgs = PlayerSubmitsScoreToQvtArgs;

} // namespace Corvanta::VLW::Leaderboard::Client::Request
