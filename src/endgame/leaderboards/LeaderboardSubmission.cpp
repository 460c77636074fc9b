/*
 * Sends the scores of finished ranked games, and resignations, to the leaderboard service. A
 * finished game becomes a PendingScore, which SubmitScore sends through SubmitOnce, pausing and
 * repeating while the request fails; SendAndKeep then passes a usable reply on to the local
 * ranking cache. SubmitOnce files its running request in m_SubmittedGameResponses under the game's
 * id, so that GetScoreResponseForGameID can wait on that request instead of sending another.
 * Scores kept in persistent storage take the same submission path but carry no moves and leave the
 * cache alone, while a resignation is sent once and its failure only logged.
 */
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/JsonMapping.h"
#include "endgame/leaderboards/LeaderboardCache.h"
#include "endgame/leaderboards/LeaderboardFailures.h"
#include "hub/core/HubManager.h"
#include "hub/core/utils/PersistentDataManager.h"
#include "rules/commands/CommandJson.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

using namespace LeaderboardFailures;
using VLW::Hub::Utils::PersistentDataManager;
using VLW::Leaderboard::Client::LeaderboardClient;
namespace Request = VLW::Leaderboard::Client::Request;
using Reply = LeaderboardReply<ScoreSubmissionResponseMultiple>;

constexpr int kLeaderboardResultLimit = 10;

void LogLine(std::string_view message) {
    LoggingManager::Log(LogFlags::Leaderboard, message);
}

// Takes an int because PendingScore holds the mode as one; a number that matches no listed mode
// gives "Unknown" instead of failing.
std::string_view ModeName(int mode) {
    switch (CorvantaGameMode(mode)) {
    case CorvantaGameMode::SinglePlayer: return "SinglePlayer";
    case CorvantaGameMode::PlayWithFriends: return "PlayWithFriends";
    case CorvantaGameMode::LocalPlay: return "LocalPlay";
    case CorvantaGameMode::UnlimitedAsync: return "UnlimitedAsync";
    case CorvantaGameMode::LimitedTimeAsync: return "LimitedTimeAsync";
    case CorvantaGameMode::OnlineMultiplayer: return "OnlineMultiplayer";
    default: return "Unknown";
    }
}

std::string ResultLines(const std::vector<CorvantaPlayerResult>& results) {
    std::string lines;
    for (const CorvantaPlayerResult& result : results)
        lines += fmt::format("\tID:{0} - Score {1} BotRanking {2}\n", result.VellowayId, result.Score,
                             int(result.BotRanking));
    return lines;
}

std::string ChangeLines(const ScoreSubmissionResponseMultiple& reply) {
    // An absent list gets its own text, since an empty list would give an empty string and the two
    // could not be told apart in the log.
    if (!reply.LeaderboardChanges)
        return "ScoreSubmissionResponseMultiple.LeaderboardChanges was Null";
    std::string lines;
    for (const LeaderboardChange& change : *reply.LeaderboardChanges)
        lines += fmt::format("Player ID:{0}: StartScore:{1}: ScoreChange {2} ", change.VellowayId,
                             change.StartingScore, change.ScoreChange) +
                 "Prev Rank " + change.PreviousRank + " Updated Rank " + change.UpdatedRank + "\n";
    return lines;
}

// Writes each command of the history as JSON, in the order played. Every event must hold a
// command, as it is dereferenced unchecked.
LeaderboardManager::GameMoves MovesOf(const GameState& state) {
    LeaderboardManager::GameMoves moves;
    for (const GameEventData& event : state.GameCommandsHistory())
        moves.push_back({event.GameId, event.EventTime, event.UserId, CommandJson::Write(*event.GameCommand),
                         event.EventId});
    return moves;
}

} // namespace

// Not a coroutine itself: all that is needed from the game state is read before it returns, so the
// caller may drop or change the state while the request still runs. A null reply means that
// nothing was sent or that the submission failed.
Task<Reply> LeaderboardManager::SendGameScores(const GameState& gameState, PlayerIdType localPlayerId) {
    const LobbyData& lobby = *gameState.LobbyData;
    if (!IsRankedMatch(lobby.LobbyRoomData.GameMode, lobby) || !IsHubLoggedIn())
        return CompletedTask(Reply());
    const PendingScore score = CreatePendingScoreSubmission(
        lobby.GameId, LumoraGameModeForState(lobby),
        GetPlayerResultsFromCurrentGameState(lobby, &gameState.FinalScores, localPlayerId));
    // A result that cannot be sent now is dropped: the service takes only what a player of the game sends.
    if (!IsOnline())
        return CompletedTask(Reply());
    // An online game's moves are on the server already.
    const bool isSinglePlayer = lobby.LobbyRoomData.GameMode == GameModeType::Singleplayer;
    return SendAndKeep(score, lobby.LobbyRoomData.GameMode,
                       isSinglePlayer ? MovesOf(gameState) : GameMoves());
}

// The arguments are taken by value because the coroutine goes on after SendGameScores, whose
// locals they come from, has returned. A null reply leaves the cache as it was.
Task<Reply> LeaderboardManager::SendAndKeep(PendingScore score, GameModeType mode, GameMoves moves) {
    Reply reply = co_await SubmitScore(std::move(score), true, std::move(moves));
    if (reply)
        UpdateLocalCache(reply.get(), mode);
    co_return reply;
}

// Gives the reply, or null once the attempts are used up or when the service answers without any
// changes. Such an answer is not tried again: only a request that fails is repeated.
Task<Reply> LeaderboardManager::SubmitScore(PendingScore score, bool withRetry, GameMoves moves) {
    if (DEBUG_FailScoreSubmission) {
        Log::Warning("DEBUG_FailScoreSubmission Set - Failing Score Submission");
        co_await Delay(TimeSpan::FromMilliseconds(2));
        co_return nullptr;
    }
    for (int attempt = 0;;) {
        // Settle hands a failure back as a value, so the loop can go on to the next attempt. The
        // moves are copied, not moved, because a later attempt needs them again.
        const auto [reply, failure] = co_await Settle(SubmitOnce(score, attempt, moves));
        if (!failure)
            co_return IsFailedScoreResponse(reply->get()) ? nullptr : *reply;
        const Request::PlayerSubmitsScoreToQvtArgs args = CreateSubmitScoreArgsForPendingScore(score);
        // Standard exceptions thrown while the failure is being reported are caught here, so that
        // they cannot cut the remaining attempts short.
        try {
            LogServiceFailure(failure, "ScoreSubmission " + score.GameId + " \n" + ResultLines(args.Scores));
        } catch (const std::exception& other) {
            LoggingManager::LogError(LogFlags::Leaderboard,
                                     std::string("Leaderboard unknown error ") + other.what());
        }
        // The count covers all attempts, the first included. With a count of 3, the third failure
        // raises attempt from 2 to 3 and ends the loop, after three requests and two pauses.
        // Without withRetry the first failure ends it.
        if (!withRetry || ++attempt >= RetryScoreSubmissionCount) {
            // Drops the failed request, so that GetScoreResponseForGameID reports no score for the
            // game instead of handing out a request that has already failed.
            m_SubmittedGameResponses.erase(score.GameId);
            co_return nullptr;
        }
        co_await Delay(RetryScoreSubmissionPause);
    }
}

Task<Reply> LeaderboardManager::SubmitOnce(PendingScore score, int attempt, GameMoves moves) {
    Request::PlayerSubmitsScoreToQvtArgs args = CreateSubmitScoreArgsForPendingScore(score);
    if (!moves.empty())
        args.GameEvents = std::move(moves);
    const Task<ScoreSubmissionResponseMultiple> request =
        LeaderboardClient::Corvanta::SubmitScoreV2Async(args);
    // Stored before the wait, so that a screen asking for this game meanwhile finds the running
    // request. A retry must replace the entry, or that screen would be given the failed attempt
    // before it; a plain insert would keep the old one.
    m_SubmittedGameResponses.insert_or_assign(score.GameId, request);
    LogLine(fmt::format("LEADER_BOARD Submitting score GameID RetryCount:{0}: {1} mode:{2}", attempt,
                        score.GameId, ModeName(score.CorvantaGameMode)) +
            "Backend: " + Debug_DevOrLive() + " PlayerResults: \n" + ResultLines(args.Scores));
    const ScoreSubmissionResponseMultiple reply = co_await request;
    LogLine("LEADER_BOARD score response GameID " + score.GameId + " " +
            fmt::format("score response Status {0} ", ToString(reply.Status)) +
            "Player Scores: " + ChangeLines(reply));
    co_return std::make_shared<ScoreSubmissionResponseMultiple>(reply);
}

// None means that no request is stored for the game: either none was made or its last attempt
// failed. Otherwise the task completes with the stored request, which may still be running.
std::optional<Task<Reply>> LeaderboardManager::GetScoreResponseForGameID(const std::string& gameId) const {
    const auto found = m_SubmittedGameResponses.find(gameId);
    if (found == m_SubmittedGameResponses.end()) {
        LoggingManager::LogWarning(LogFlags::Leaderboard,
                                   "LEADER_BOARD Leaderboard Manager had no score for Game ID " + gameId);
        return std::nullopt;
    }
    return ShareSubmission(found->second);
}

// Wraps the service's answer in the shared pointer that callers expect. Unlike SubmitScore it does
// not turn an answer without changes into null, so the caller has to check for that.
Task<Reply> LeaderboardManager::ShareSubmission(Task<ScoreSubmissionResponseMultiple> request) {
    co_return std::make_shared<ScoreSubmissionResponseMultiple>(co_await request);
}

// A missing reply, a missing list and an empty list all count as failure: a score that was taken
// changes at least one player's standing.
bool LeaderboardManager::IsFailedScoreResponse(const ScoreSubmissionResponseMultiple* reply) {
    if (!reply || !reply->LeaderboardChanges)
        return true;
    return reply->LeaderboardChanges->empty();
}

// Only the signed-in player's own change goes into the cache; the opponents' changes are ignored,
// and a reply without the player's id does nothing.
void LeaderboardManager::UpdateLocalCache(const ScoreSubmissionResponseMultiple* reply, GameModeType mode) {
    if (!reply || !reply->LeaderboardChanges)
        return;
    const std::string me = GetPlayerID();
    const auto mine = std::ranges::find(*reply->LeaderboardChanges, me, &LeaderboardChange::VellowayId);
    if (mine != reply->LeaderboardChanges->end())
        m_Cache->UpdatePlayerRankingCache(*mine, int(mode));
}

// Builds one result per lobby member, in the lobby's order. finalScores is null for a resignation,
// and each Score then keeps its default, as it does for a member without a tally.
std::vector<CorvantaPlayerResult> LeaderboardManager::GetPlayerResultsFromCurrentGameState(
    const LobbyData& lobby, const OrderedMap<PlayerIdType, PlayerPointsTally>* finalScores,
    PlayerIdType localPlayerId) const {
    std::vector<CorvantaPlayerResult> results;
    for (const auto& [userId, member] : lobby.UserData) {
        CorvantaPlayerResult result;
        result.BotRanking = BotRankingForPlayer(member);
        if (member.PlayerIdType == localPlayerId) {
            // The local player goes by the account's id from GetPlayerID, the same id that
            // UpdateLocalCache later looks for in the reply.
            result.VellowayId = GetPlayerID();
            // Outside submission builds the local player is always sent as human, whatever
            // BotRankingForPlayer made of the member.
            if (!ScriptingDefineChecker::IsSubmissionBuild())
                result.BotRanking = CorvantaBotRanking::HumanPlayer;
        } else {
            result.VellowayId = member.GetOriginalPlayerUserId();
        }
        if (finalScores)
            if (const PlayerPointsTally* tally = finalScores->Find(member.PlayerIdType))
                result.Score = tally->GetPointTotal();
        results.push_back(std::move(result));
    }
    return results;
}

// The replaced player must be tested first: an AI that took over a human's seat also passes IsAI,
// and would otherwise be ranked by its difficulty instead of as a resigned human. An AI of a type
// not listed falls through to the last line.
CorvantaBotRanking LeaderboardManager::BotRankingForPlayer(const LobbyUserData& member) {
    if (member.IsAI() && member.IsReplacedByAi())
        return CorvantaBotRanking::ResignedHumanPlayer;
    if (member.IsAI())
        switch (member.AIPlayerType) {
        case AIPlayerType::Easy: return CorvantaBotRanking::Easy;
        case AIPlayerType::Medium: return CorvantaBotRanking::Medium;
        case AIPlayerType::Expert: return CorvantaBotRanking::Hard;
        default: break;
        }
    return member.IsHuman() ? CorvantaBotRanking::HumanPlayer : CorvantaBotRanking::Unknown;
}

// Stores the enums as plain ints, which is the form written to storage;
// CreateSubmitScoreArgsForPendingScore casts them back.
LeaderboardManager::PendingScore
LeaderboardManager::CreatePendingScoreSubmission(std::string gameId, CorvantaGameMode mode,
                                                 const std::vector<CorvantaPlayerResult>& results) {
    PendingScore score{std::move(gameId), int(mode), {}};
    for (const CorvantaPlayerResult& result : results)
        score.PlayerResults.push_back({result.VellowayId, result.Score, int(result.BotRanking)});
    return score;
}

// The exact reverse of CreatePendingScoreSubmission, so a score read from storage and one made a
// moment ago yield the same request. The moves are not part of it; SubmitOnce adds them.
Request::PlayerSubmitsScoreToQvtArgs
LeaderboardManager::CreateSubmitScoreArgsForPendingScore(const PendingScore& score) {
    Request::PlayerSubmitsScoreToQvtArgs args{
        score.GameId, CorvantaGameMode(score.CorvantaGameMode), {}, kLeaderboardResultLimit};
    for (const PendingPlayerResult& result : score.PlayerResults) {
        CorvantaPlayerResult sent;
        sent.VellowayId = result.VellowayId;
        sent.Score = result.Score;
        sent.BotRanking = CorvantaBotRanking(result.BotRanking);
        args.Scores.push_back(std::move(sent));
    }
    return args;
}

// Sends the stored scores one after another and returns how many were accepted. With games A, B
// and C stored and B failing, it returns 2 and leaves only B in storage for another call.
Task<int> LeaderboardManager::SendAnyPendingScores() {
    const std::vector<PendingScore> stored = GetPendingScoresFromStorage();
    // A second list, because erasing from the one being looped over would invalidate the loop.
    std::vector<PendingScore> remaining = stored;
    int sent = 0;
    for (const PendingScore& score : stored) {
        const Reply reply = co_await SubmitScore(score, true);
        if (!reply)
            continue;
        LogLine("LEADER_BOARD submitted pending game score " + score.GameId + " " + ChangeLines(*reply));
        std::erase_if(remaining, [&](const PendingScore& kept) { return kept.GameId == score.GameId; });
        // Written after each accepted score rather than once at the end, so that a run broken off
        // halfway does not leave scores in storage that the service already has.
        SavePendingScoreList(remaining);
        ++sent;
    }
    co_return sent;
}

std::vector<LeaderboardManager::PendingScore> LeaderboardManager::GetPendingScoresFromStorage() const {
    const std::string text = PersistentDataManager::GetString(LeaderboardPendingScoresKey, "");
    // Must come before the read, since empty text is not valid JSON.
    if (text.empty())
        return {};
    return Json::Read<std::vector<PendingScore>>(text);
}

void LeaderboardManager::SetPendingScoresFromStorage(const PendingScore& score) {
    std::vector<PendingScore> scores = GetPendingScoresFromStorage();
    scores.push_back(score);
    SavePendingScoreList(scores);
}

// Replaces the whole stored list, so callers pass every score that is to remain and not just the
// new one.
void LeaderboardManager::SavePendingScoreList(const std::vector<PendingScore>& scores) {
    PersistentDataManager::SetString(LeaderboardPendingScoresKey, Json::Write(scores, {.WriteNulls = true}));
    PersistentDataManager::Save();
}

void LeaderboardManager::RunLeaderboardPendingStorageCheckAndCleardown() {
    try {
        // The key's presence, not its value, marks the clearing as done, so scores stored after
        // the first run are not wiped by a later one.
        if (PersistentDataManager::HasKey(LeaderboardPendingScoresClearedKey))
            return;
        PersistentDataManager::SetString(LeaderboardPendingScoresClearedKey, "True");
        PersistentDataManager::SetString(LeaderboardPendingScoresKey, "");
    } catch (const std::exception& error) {
        Log::Error(std::string("LEADER_BOARD pending scores could not be cleared: ") + error.what());
    }
}

// Returns without waiting for the service. The try covers building and starting the request; a
// failure that arrives later is logged by SendResignation.
void LeaderboardManager::ResignGame(const LobbyData& lobby, PlayerIdType localPlayerId) {
    if (!IsHubLoggedIn())
        return;
    try {
        const Request::PlayerResignGameQvtArgs args{
            lobby.GameId, LumoraGameModeForState(lobby),
            GetPlayerResultsFromCurrentGameState(lobby, nullptr, localPlayerId), kLeaderboardResultLimit};
        LogLine(fmt::format("LEADER_BOARD Resigning game GameID:{0} Mode:{1} LiveDev:{2}", args.GameId,
                            int(args.GameMode), Debug_DevOrLive()) +
                " results\n" + ResultLines(args.Scores));
        SendResignation(args);
    } catch (...) {
        LogAnyFailure(std::current_exception(), "ResignGame:" + lobby.GameId);
    }
}

Task<> LeaderboardManager::SendResignation(Request::PlayerResignGameQvtArgs args) {
    // Copied first, because args is moved into the request and its GameId is still needed for the
    // log afterwards.
    const std::string gameId = args.GameId;
    const auto [reply, failure] =
        co_await Settle(LeaderboardClient::Corvanta::ResignGameAsync(std::move(args)));
    // The outcome changes nothing here; a refusal is only worth a line in the log.
    if (failure)
        LogAnyFailure(failure, "ResignGame:" + gameId);
}

} // namespace Corvanta
