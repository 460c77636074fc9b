#include "endgame/leaderboards/LeaderboardManager.h"

#include "app/storage/StorageManager.h"
#include "core/Log.h"
#include "hub/core/values/HubError.h"

#include <algorithm>

namespace Corvanta {
namespace {

constexpr std::string_view kPendingScoresKey = "LeaderboardPendingScores";
constexpr std::string_view kPendingScoresClearedKey = "LeaderboardPendingScoresCleared";

} // namespace

LeaderboardManager::RankProgress
LeaderboardManager::GetPercentageOnCurrentRank(const std::string& rankName, int score,
                                               const std::vector<LeaderboardRank>& ranks) {
    RankProgress progress;
    const auto current = std::ranges::find(ranks, rankName, &LeaderboardRank::Name);
    if (current == ranks.end())
        return progress;
    progress.Current = *current;
    const auto next = std::next(current);
    progress.IsTopRank = next == ranks.end();
    if (progress.IsTopRank)
        return progress;
    progress.Next = *next;
    const int span = next->Threshold - current->Threshold;
    progress.Fraction =
        span <= 0 ? 0 : std::clamp(float(score - current->Threshold) / float(span), 0.0f, 1.0f);
    return progress;
}

void LeaderboardManager::LogLeaderboardException(const std::exception_ptr& error,
                                                 const std::string& hubContext) {
    try {
        std::rethrow_exception(error);
    } catch (const VLW::Hub::HubException& hubError) {
        Log::Error("LEADERBOARD hub error: " + hubContext + ": " + hubError.what());
    } catch (const OperationCancelledException&) {
        Log::Warning("LEADERBOARD request cancelled");
    } catch (const std::exception& other) {
        Log::Error(std::string("LEADERBOARD error: ") + other.what());
    }
}

void LeaderboardManager::RunLeaderboardPendingStorageCheckAndCleardown() {
    StorageManager storage;
    if (storage.GetBool(kPendingScoresClearedKey, false))
        return;
    storage.SetString(kPendingScoresKey, "");
    storage.SetBool(kPendingScoresClearedKey, true);
}

} // namespace Corvanta
