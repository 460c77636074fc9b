#include "rules/scoring/ScoreCalculator.h"

#include "rules/queries/CityUtilities.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/queries/PlayerNetwork.h"
#include "rules/state/GameState.h"

namespace Corvanta::ScoreCalculator {
namespace {

using Rule = ExtraGameRuleType;
using Source = EndGamePoints::PointsSource;

/// Settled before any tally, so tickets completed through stations do not make a globetrotter.
struct BonusWinners {
    std::vector<PlayerIdType> LongestRoute, Explorer, Globetrotter;

    explicit BonusWinners(const GameState& state) {
        if (state.IsRuleEnabled(Rule::LongestRoute))
            LongestRoute = state.GetPlayersWithLongestRoutes(&m_LongestRouteLengths);
        if (state.IsRuleEnabled(Rule::ExplorerBonus))
            Explorer = state.GetPlayersWithLargestNetworks();
        if (state.IsRuleEnabled(Rule::Globetrotter))
            Globetrotter = state.GetGlobetrotters();
    }

    /// The search for the longest route is most of the scoring's time, so the bonus's is kept for the
    /// tallies.
    int LongestRouteLength(const GameState& state, PlayerIdType seat) const {
        const auto known = m_LongestRouteLengths.find(seat);
        return known != m_LongestRouteLengths.end()
                   ? known->second
                   : DestinationTicketUtilities::GetLongestRouteLength(state, seat);
    }

private:
    std::map<PlayerIdType, int> m_LongestRouteLengths;
};

void ScoreTickets(GameState& state, PlayerPointsTally& tally) {
    PlayerGameState& player = state.Player(tally.PlayerId);
    // The tickets are walked where they stand: no list of them is made.
    for (const std::string& id : player.CompletedDestinationCardIds) {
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

    for (const std::string& id : player.DestinationCardIds)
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

/// Every seat once, even if the lobby has since lost its user or gained a second one.
std::vector<PlayerIdType> SeatsInLobbyOrder(const GameState& state) {
    auto seats =
        Transform(state.LobbyData->UserData, [](const auto& entry) { return entry.second.PlayerIdType; });
    Append(seats, state.PlayerTurnOrder);
    return Filter(Distinct(seats), [&](PlayerIdType seat) { return Contains(state.PlayerTurnOrder, seat); });
}

} // namespace

void CalculateFinalScores(GameState& state) {
    state.FinalScores.clear();
    const BonusWinners winners(state);
    for (const PlayerIdType seat : SeatsInLobbyOrder(state)) {
        PlayerPointsTally tally(seat, state.Player(seat).Score, winners.LongestRouteLength(state, seat));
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
