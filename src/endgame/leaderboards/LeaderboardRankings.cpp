/*
 * Works out the rank and stars of the players in a lobby and turns star counts into rank names.
 * GetRankingsForLobbyPlayers drives it: people get their standing from the lobby's rating or from
 * the board, disguised computer players get a drawn one, and the finished list goes into m_Cache.
 * GetRankingsForLobbyPlayersFromCache reads that stored list, so a computation must have succeeded
 * first. The rank helpers share indexes into one list of ranks, expected in order of rising
 * threshold, with -1 for a name that is not there. After a game,
 * AddOrUpdateScoreForPlayersFromScoreResult replaces standings with those from the submission.
 */
#include "core/async/Wait.h"
#include "endgame/leaderboards/LeaderboardCache.h"
#include "endgame/leaderboards/LeaderboardFailures.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"

#include <algorithm>

namespace Corvanta {
namespace {

using namespace LeaderboardFailures;
using RankScore = LeaderboardManager::LeaderboardRankScore;

// The id used for the local player when no network id is at hand. It has to be swapped for the
// manager's player id before a search in a score reply.
constexpr const char* kLocalPlayer = "LOCAL_PLAYER";

int FirstIndexOf(const std::vector<LeaderboardRank>& ranks, const std::string& name) {
    const auto found = std::ranges::find(ranks, name, &LeaderboardRank::Name);
    return found == ranks.end() ? -1 : int(found - ranks.begin());
}

// Differs from FirstIndexOf when a name repeats: in Gold, Gold, Platinum the first Gold is 0 and
// the last is 1. A cap uses the last, so the whole capping rank stays open.
int LastIndexOf(const std::vector<LeaderboardRank>& ranks, const std::string& name) {
    for (int index = int(ranks.size()) - 1; index >= 0; --index)
        if (ranks[size_t(index)].Name == name)
            return index;
    return -1;
}

} // namespace

// The lobby and the generator are taken by value, so the coroutine holds its own across the
// awaits. The list is all or nothing: being offline, or any exception, gives an empty list, and a
// list stored earlier is then left in place.
Task<std::vector<RankScore>> LeaderboardManager::GetRankingsForLobbyPlayers(LeaderboardCategory category,
                                                                            LobbyData lobby,
                                                                            RandomNumberGenerator random,
                                                                            bool includeLocal) {
    if (!IsOnline())
        co_return std::vector<RankScore>();
    std::vector<RankScore> result;
    try {
        const auto ranks = co_await GetRankFromCache(category);
        if (!ranks)
            throw std::runtime_error("The board's ranks are not known");
        std::vector<Task<LeaderboardReply<LeaderboardResponseItem>>> rowTasks;
        for (const auto& [userId, member] : lobby.UserData) {
            if (!member.IsHuman())
                continue;
            // With includeLocal false the local player gets no entry at all, not an empty one.
            if (IsLocalPlayerId(member.UserId)) {
                if (includeLocal)
                    rowTasks.push_back(GetPlayerCurrentRankingDataFromCache(category));
            } else if (member.HasRating()) {
                // A rating that came with the lobby spares a request for the player's row; just
                // the rank name has to be worked out.
                const std::string rank = co_await GetMultiplayerRankingForScore(member.PlayerRating);
                result.push_back({member.UserId, rank, member.PlayerRating, member.PlayerIdType});
            } else {
                LoggingManager::LogWarning(LogFlags::Leaderboard, "Cache Miss Ranking for Non Local Player");
                rowTasks.push_back(GetPlayerCurrentRankingData(category, member.UserId, std::nullopt));
            }
        }
        const auto rows = co_await WhenAll(std::move(rowTasks));
        const std::string localId =
            m_PlayerNetworkIDManager
                ? m_PlayerNetworkIDManager->GetForGameMode(GameModeType::Singleplayer).value_or(kLocalPlayer)
                : kLocalPlayer;
        for (const LeaderboardReply<LeaderboardResponseItem>& row : rows) {
            // One missing row gives up the whole list, so a partial one is neither returned nor
            // stored.
            if (!row)
                throw std::runtime_error("A player's row is not known");
            // A row names its owner but not the seat, so the seat is looked up among the members
            // and stays Uninitialised when none matches. In a single-player lobby the search goes
            // by localId instead of the row's own id.
            PlayerIdType seat = PlayerIdType::Uninitialised;
            for (const auto& [userId, member] : lobby.UserData)
                if (lobby.IsSinglePlayer() ? member.UserId == localId
                                           : member.GetOriginalPlayerUserId() == row->VellowayId) {
                    seat = member.PlayerIdType;
                    break;
                }
            result.push_back({row->VellowayId, row->Ranking, row->Score, seat});
        }
        LoggingManager::Log(LogFlags::Leaderboard,
                            fmt::format("LEADER_BOARD Ranking Random Seed {0}", random.Seed()));
        // The last visible row caps the standings drawn below; with no such row there is no cap.
        // It must outlive the loop, which hands out a pointer into it.
        const std::optional<LeaderboardResponseItem> cap = TryGetMaxVisibleLeaderboardScore(category);
        for (const auto& [userId, member] : lobby.UserData) {
            if (!member.IsDisguisedAI())
                continue;
            // The rank is drawn before the stars because it sets their range. Both draws use the
            // same generator, so reordering them or the members changes what a given seed yields.
            const LeaderboardRank rank =
                GetRankForDisguisedAI(member.AIPlayerType, *ranks, random, cap ? &cap->Ranking : nullptr);
            const int stars =
                GetScoreForDisguisedAI(rank, *ranks, random, cap ? std::optional(cap->Score) : std::nullopt);
            result.push_back({member.UserId, rank.Name, stars, member.PlayerIdType});
        }
        // Reached only once every entry is complete. Boards other than these two get their list
        // returned but not stored.
        const Task<std::vector<RankScore>> stored = CompletedTask(result);
        if (category == LeaderboardCategory::SinglePlayer)
            m_Cache->SetSPRankings(stored);
        else if (category == LeaderboardCategory::Multiplayer)
            m_Cache->SetOnlinerankings(stored);
    } catch (const VLW::Hub::HubErrorException&) {
        LogAnyFailure(std::current_exception(),
                      fmt::format("GetRanking LeaderboardID:{0}", ToString(category)));
        co_return std::vector<RankScore>();
    } catch (...) {
        // The runtime errors thrown above end here too, so the caller sees an empty list instead
        // of an exception.
        LogAnyFailure(std::current_exception(), "");
        co_return std::vector<RankScore>();
    }
    co_return result;
}

Task<std::optional<std::vector<RankScore>>>
LeaderboardManager::GetRankingsForLobbyPlayersFromCache(LeaderboardCategory category, LobbyData lobby) {
    // An empty lobby is answered with nullopt before the category is looked at. A category without
    // stored rankings, or a board not yet computed, throws instead.
    if (lobby.UserData.empty())
        co_return std::nullopt;
    std::optional<LeaderboardCache::Rankings> stored;
    if (category == LeaderboardCategory::SinglePlayer)
        stored = m_Cache->SinglePlayerPlayerRankings;
    else if (category == LeaderboardCategory::Multiplayer)
        stored = m_Cache->OnlinePlayerRankings;
    else
        throw std::invalid_argument(fmt::format(
            "GetRankingsForLobbyPlayersFromCache Called for invaluid category {0}", ToString(category)));
    if (!stored)
        throw std::runtime_error("No rankings have been computed for this board");
    co_return co_await *stored;
}

// Entries get the rank and stars from before the game, not the new ones. A player missing from the
// reply is logged and keeps the entry already in the list.
void LeaderboardManager::AddOrUpdateScoreForPlayersFromScoreResult(
    const ScoreSubmissionResponseMultiple& reply, const OrderedMap<std::string, LobbyUserData>& users,
    std::vector<RankScore>& rankings, const LeaderboardManager& manager) {
    const std::vector<LeaderboardChange> noChanges;
    // Both arms are named objects, so the reference binds without a copy and nothing dangles.
    const std::vector<LeaderboardChange>& changes =
        reply.LeaderboardChanges ? *reply.LeaderboardChanges : noChanges;
    for (const auto& [userId, member] : users) {
        if (member.IsAI())
            continue;
        const std::string id = member.UserId == kLocalPlayer ? manager.GetPlayerID() : member.UserId;
        const auto change = std::ranges::find(changes, id, &LeaderboardChange::VellowayId);
        if (change == changes.end()) {
            LoggingManager::LogError(LogFlags::Leaderboard,
                                     "Score for game does not contain result for player " + member.UserId);
            continue;
        }
        // Removing by seat before adding leaves one entry for the seat, even if the old entry
        // carried another id.
        std::erase_if(rankings,
                      [&](const RankScore& shown) { return shown.PlayerIdType == member.PlayerIdType; });
        rankings.push_back({member.UserId, change->PreviousRank, change->StartingScore, member.PlayerIdType});
    }
}

Task<std::string> LeaderboardManager::GetMultiplayerRankingForScore(int stars) {
    const auto ranks = co_await GetRankFromCache(LeaderboardCategory::Multiplayer);
    // The empty check matters because RankingForScore ends in ranks.back(), which needs at least
    // one rank.
    if (!ranks || ranks->empty())
        throw std::runtime_error("The multiplayer board's ranks are not known");
    co_return RankingForScore(stars, *ranks);
}

// A rank starts at its threshold, so a score equal to the next rank's threshold is in the next rank.
std::string LeaderboardManager::RankingForScore(int stars, const std::vector<LeaderboardRank>& ranks) {
    // With thresholds 0, 100 and 250, 99 stars give the first rank, 100 the second and 250 falls
    // through to the last. The first threshold is not tested, so a lower score still gets the
    // first rank.
    for (size_t i = 0; i + 1 < ranks.size(); ++i)
        if (stars < ranks[i + 1].Threshold)
            return ranks[i].Name;
    return ranks.back().Name;
}

// Gives the lowest and highest index of the band, both included. A rank name the board lacks comes
// back as -1, which the caller has to deal with.
std::pair<int, int> LeaderboardManager::GetRankForAiType(AIPlayerType difficulty,
                                                         const std::vector<LeaderboardRank>& ranks) {
    switch (difficulty) {
    case AIPlayerType::Easy: return {FirstIndexOf(ranks, "Bronze"), FirstIndexOf(ranks, "Silver")};
    case AIPlayerType::Medium: return {FirstIndexOf(ranks, "Gold"), FirstIndexOf(ranks, "Platinum")};
    case AIPlayerType::Expert: return {FirstIndexOf(ranks, "Emerald"), FirstIndexOf(ranks, "Sapphire")};
    default: throw std::invalid_argument(fmt::format("Unknown AI Player Type {0}", ToString(difficulty)));
    }
}

LeaderboardRank LeaderboardManager::GetRankForDisguisedAI(AIPlayerType difficulty,
                                                          const std::vector<LeaderboardRank>& ranks,
                                                          RandomNumberGenerator& random,
                                                          const std::string* highestRank) const {
    auto [lowest, highest] = GetRankForAiType(difficulty, ranks);
    // Lowers the band to the cap. If Emerald and Sapphire are 4 and 5 and the cap is Gold at 2,
    // both ends become 2 and Gold is the sole choice. A cap that is not among the ranks gives -1
    // and ends in the exception below.
    if (highestRank && !highestRank->empty()) {
        const int last = LastIndexOf(ranks, *highestRank);
        lowest = lowest < 0 ? 0 : std::min(lowest, last);
        highest = highest < 0 ? 0 : std::min(highest, last);
    }
    // The + 1 makes the highest rank of the band reachable.
    const int index = random.Range(lowest, highest + 1);
    if (index < 0 || index >= int(ranks.size()))
        throw std::out_of_range("A computer player's rank band is not among the board's ranks");
    return ranks[size_t(index)];
}

int LeaderboardManager::GetScoreForDisguisedAI(const LeaderboardRank& rank,
                                               const std::vector<LeaderboardRank>& ranks,
                                               RandomNumberGenerator& random,
                                               std::optional<int> highestStars) const {
    const int index = FirstIndexOf(ranks, rank.Name);
    // The range runs from the rank's threshold to one star short of the next: 100 to 249 when the
    // next starts at 250. The last rank has no successor, so a fixed offset bounds it.
    int low = rank.Threshold;
    int high = index == int(ranks.size()) - 1 ? low + DisguisedAIScoreOffset
                                              : ranks[size_t(index + 1)].Threshold - 1;
    // Keeps the stars below the last visible row: a cap of 180 turns 100 to 249 into 100 to 179.
    // Lowering low as well keeps the range from inverting, so a cap of 80 gives exactly 79. Caps
    // under 2 are ignored.
    if (highestStars && *highestStars >= 2) {
        high = std::min(high, *highestStars - 1);
        low = std::min(low, *highestStars - 1);
    }
    return random.Range(low, high + 1);
}

std::optional<LeaderboardResponseItem>
LeaderboardManager::TryGetMaxVisibleLeaderboardScore(LeaderboardCategory category) const {
    // Reads just what the cache holds and starts no request. A missing, failed or empty reply
    // means there is no cap.
    const auto stored = m_Cache->GetLeaderboardTopFewEntriesData(category);
    if (!stored || !stored->IsSucceeded() || !stored->Result() || stored->Result()->Items.empty())
        return std::nullopt;
    const LeaderboardResponseItem last = stored->Result()->Items.back();
    LoggingManager::Log(LogFlags::Leaderboard, fmt::format("LEADER_BOARD last ranked entry = {0} {1} {2}",
                                                           last.Position, last.Ranking, last.Score));
    return last;
}

} // namespace Corvanta
