#include "rules/scoring/ScoreCalculator.h"

#include "rules/queries/CityUtilities.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/PlayerNetwork.h"
#include "rules/state/GameState.h"

namespace Corvanta::ScoreCalculator {
namespace {

using Rule = ExtraGameRuleType;
using Source = EndGamePoints::PointsSource;
using Lines = std::vector<std::shared_ptr<const EndGamePoints>>;

/// What the scorings of this thread keep from one to the next, so that a game is scored without asking for
/// memory once as many seats and lines have been scored before. Only this thread reaches it.
class Kept {
public:
    /// Enough for the seats of a few games. The room is taken at once, so that keeping a list, as a state
    /// is let go, never asks for memory.
    static constexpr size_t kListsKept = 64;
    /// A fresh list of lines has room for a line for each ticket of a long game, and the bonuses.
    static constexpr size_t kLinesInPlace = 48;

    explicit Kept(bool isThreads) : m_IsThreads(isThreads) { SpareLines.reserve(kListsKept); }
    ~Kept() { t_IsGone |= m_IsThreads; }

    /// Null while the thread's are being let go, at its end.
    static Kept* OfThisThread() {
        thread_local Kept kept(true);
        return t_IsGone ? nullptr : &kept;
    }

    Lines TakeLines() {
        Lines lines;
        if (SpareLines.empty()) {
            lines.reserve(kLinesInPlace);
        } else {
            lines = std::move(SpareLines.back());
            SpareLines.pop_back();
        }
        return lines;
    }

    std::vector<Lines> SpareLines;
    OrderedMap<PlayerIdType, PlayerPointsTally> SpareRoom; ///< Empty, with the room of the largest let go.
    std::vector<PlayerIdType> Seats, LongestRoute;
    std::vector<std::pair<PlayerIdType, int>> LongestRouteLengths;

private:
    static thread_local bool t_IsGone;
    bool m_IsThreads;
};

thread_local bool Kept::t_IsGone = false;

/// Settled before any tally, so tickets completed through stations do not make a globetrotter.
struct BonusWinners {
    const std::vector<PlayerIdType>& LongestRoute;
    std::vector<PlayerIdType> Explorer, Globetrotter;

    BonusWinners(const GameState& state, Kept& kept) : LongestRoute(kept.LongestRoute), m_Kept(kept) {
        kept.LongestRoute.clear();
        kept.LongestRouteLengths.clear();
        if (state.IsRuleEnabled(Rule::LongestRoute))
            state.GetPlayersWithLongestRoutes(kept.LongestRoute, kept.LongestRouteLengths);
        if (state.IsRuleEnabled(Rule::ExplorerBonus))
            Explorer = state.GetPlayersWithLargestNetworks();
        if (state.IsRuleEnabled(Rule::Globetrotter))
            Globetrotter = state.GetGlobetrotters();
    }

    /// The search for the longest route is most of the scoring's time, so the bonus's is kept for the
    /// tallies.
    int LongestRouteLength(const GameState& state, PlayerIdType seat) const {
        for (const auto& [known, length] : m_Kept.LongestRouteLengths)
            if (known == seat)
                return length;
        return DestinationTicketUtilities::GetLongestRouteLength(state, seat);
    }

private:
    const Kept& m_Kept;
};

void ScoreTickets(GameState& state, PlayerPointsTally& tally) {
    PlayerGameState& player = state.Player(tally.PlayerId);
    // The tickets are walked where they stand: no list of them is made.
    for (const Name id : player.CompletedDestinationCardIds) {
        const DestinationCardRawData& ticket = state.TicketRow(id);
        const int points =
            DestinationTicketUtilities::GetPointsForCompletedTicket(state, ticket, tally.PlayerId);
        tally.Add(EndGamePointsDestination(Source::CompletedTickets, points, ticket));
    }

    if (state.IsRuleEnabled(Rule::Stations)) {
        tally.StationScoreData =
            CalculateDestinationScoresWithStations(state, GetUncompletedTickets(player), tally.PlayerId);
        for (const auto* ticket : state.GetDestinationCardDataByIds(tally.StationScoreData.CompletedTickets))
            tally.Add(EndGamePointsDestination(Source::CompletedTickets, ticket->Points(), *ticket));
        Append(player.CompletedDestinationCardIds, tally.StationScoreData.CompletedTickets);
    }

    for (const Name id : player.DestinationCardIds)
        if (!Contains(player.CompletedDestinationCardIds, id)) {
            const DestinationCardRawData& ticket = state.TicketRow(id);
            tally.Add(EndGamePointsDestination(Source::UncompletedTickets, -ticket.Points(), ticket));
        }
}

void ScoreBonuses(const GameState& state, const BonusWinners& winners, PlayerPointsTally& tally) {
    const PlayerIdType seat = tally.PlayerId;
    const PlayerGameState& player = state.Player(seat);
    const MapRawData& map = state.MapRow();

    // The points of an unbuilt station are read only when there is such a line to score, so content
    // for maps without stations need not carry them, and no game fails at its very end for a value it
    // does not use.
    const int unbuilt = CityUtilities::kMaxStations - Count(player.ClaimedStations);
    if (state.IsRuleEnabled(Rule::Stations) && unbuilt > 0)
        tally.Add(
            EndGamePointsPiece(Source::Stations, unbuilt * state.Rules().UnusedStationPoints(), unbuilt));
    if (Contains(winners.LongestRoute, seat))
        tally.Add(EndGamePoints(Source::LongestRouteTicket, map.LongestRouteBonus));
    if (Contains(winners.Globetrotter, seat))
        tally.Add(EndGamePoints(Source::GlobetrotterBonus, map.GlobetrotterBonus));
    if (state.IsRuleEnabled(Rule::MandalaBonus) && player.GetMandalaCount() > 0)
        tally.Add(EndGamePointsPiece(Source::MandalaBonus, state.GetMandalaPointsForPlayer(seat),
                                     player.GetMandalaCount()));
    if (Contains(winners.Explorer, seat))
        tally.Add(EndGamePoints(Source::ExplorerBonus, map.ExplorerBonus));
    if (state.IsRuleEnabled(Rule::Souvenirs)) {
        const int points = state.GetSouvenirPointsForPlayer(seat);
        tally.Add(EndGamePoints(Source::Souvenirs, points));
        Log::Info(fmt::format("[Souvenirs] {0} souvenirs: {1}, score: {2}", seat, player.Souvenirs, points));
    }
}

/// Every seat once, even if the lobby has since lost its user or gained a second one: the lobby's users
/// first, then the rest of the turn order.
void SeatsInLobbyOrder(const GameState& state, std::vector<PlayerIdType>& seats) {
    seats.clear();
    const auto add = [&](PlayerIdType seat) {
        if (Contains(state.PlayerTurnOrder, seat) && !Contains(seats, seat))
            seats.push_back(seat);
    };
    for (const auto& [user, data] : state.LobbyData->UserData)
        add(data.PlayerIdType);
    for (const PlayerIdType seat : state.PlayerTurnOrder)
        add(seat);
}

} // namespace

void KeepTallies(OrderedMap<PlayerIdType, PlayerPointsTally>& tallies) {
    Kept* kept = Kept::OfThisThread();
    if (kept)
        for (auto& [seat, tally] : tallies)
            if (kept->SpareLines.size() < Kept::kListsKept) {
                tally.Points.clear();
                kept->SpareLines.push_back(std::move(tally.Points));
            }
    tallies.clear();
    if (kept && tallies.capacity() > kept->SpareRoom.capacity())
        std::swap(tallies, kept->SpareRoom);
}

void CalculateFinalScores(GameState& state) {
    KeepTallies(state.FinalScores);
    // A game scored as its thread ends keeps nothing.
    std::optional<Kept> alone;
    Kept& kept = Kept::OfThisThread() ? *Kept::OfThisThread() : alone.emplace(false);
    if (state.FinalScores.capacity() < kept.SpareRoom.capacity())
        std::swap(state.FinalScores, kept.SpareRoom);

    const BonusWinners winners(state, kept);
    SeatsInLobbyOrder(state, kept.Seats);
    for (const PlayerIdType seat : kept.Seats) {
        PlayerPointsTally tally(seat, state.Player(seat).Score, winners.LongestRouteLength(state, seat));
        tally.Points = kept.TakeLines();
        ScoreTickets(state, tally);
        ScoreBonuses(state, winners, tally);
        state.FinalScores.Add(seat, std::move(tally));
    }
}

std::vector<std::string> GetUncompletedTickets(const PlayerGameState& player) {
    return player.GetIncompleteDestinationCardIds();
}

StationScoreData CalculateDestinationScoresWithStations(const GameState& state,
                                                        const std::vector<std::string>& uncompletedTickets,
                                                        PlayerIdType seat) {
    const PlayerNetwork ownNetwork(state, seat);
    const TicketRows tickets = state.GetDestinationCardDataByIds(uncompletedTickets);
    StationScoreData best;
    int bestPoints = 0;
    for (const auto& assignment :
         DestinationTicketUtilities::GenerateAllPossibleStationAssignments(state, seat)) {
        const PlayerNetwork network = ownNetwork.With(state, assignment);
        StationScoreData candidate{assignment};
        int points = 0;
        for (const auto* ticket : tickets) {
            if ((ticket->ConnectsToCountries() ? ownNetwork : network).Completes(*ticket)) {
                candidate.CompletedTickets.push_back(ticket->UniqueId);
                points += ticket->Points();
            }
        }
        if (points > bestPoints) {
            bestPoints = points;
            best = std::move(candidate);
        }
    }
    return best;
}

} // namespace Corvanta::ScoreCalculator

namespace Corvanta {

std::pmr::memory_resource& EndGamePointsMemory() {
    static auto* pool = new std::pmr::synchronized_pool_resource();
    return *pool;
}

} // namespace Corvanta
