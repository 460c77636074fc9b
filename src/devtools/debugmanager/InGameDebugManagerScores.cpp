// Made-up final scores, so that the end-of-game screens can be tried on any game without playing it out.
#include "core/Log.h"
#include "devtools/debugmanager/InGameDebugManager.h"
#include "rules/state/GameState.h"

#include <fmt/format.h>

namespace Corvanta {

namespace {

using Source = EndGamePoints::PointsSource;

// Overwrites the running game's results with fixed ones, seat by seat in the order of
// `kTestScores`. Each seat found gets its base points, then its tickets marked as completed or
// not, then the bonuses of the rules that are switched on. The tally and the player's list of
// completed tickets are written together, so that screens reading either one agree. These are the
// game's real objects, and nothing here keeps the earlier values.
constexpr int kTestBonus = 12;

enum class TestTickets { AllCompleted, FirstHalfCompleted, NoneCompleted };

// The seats in the order they are given scores; a game stops at its first empty seat.
constexpr struct {
    PlayerIdType Seat;
    int BasePoints;
    TestTickets Tickets;
    bool HasBonuses;
} kTestScores[] = {{PlayerIdType::Player1, 46, TestTickets::AllCompleted, true},
                   {PlayerIdType::Player2, 23, TestTickets::FirstHalfCompleted, true},
                   {PlayerIdType::Player3, 53, TestTickets::NoneCompleted, false},
                   {PlayerIdType::Player4, 23, TestTickets::AllCompleted, true}};

} // namespace

SouvenirType InGameDebugManager::GetSouvenirForPlayer(PlayerIdType seat) {
    switch (seat) {
    case PlayerIdType::Player1: return SouvenirType::Blue;
    case PlayerIdType::Player2: return SouvenirType::Green;
    // Souvenir types combine as flags, so one value can stand for two colours.
    case PlayerIdType::Player3: return SouvenirType::Pink | SouvenirType::Purple;
    case PlayerIdType::Player4: return SouvenirType::Orange | SouvenirType::Yellow;
    default: return SouvenirType::None;
    }
}

// Rules that the game does not use add nothing. The longest route and the mandala get the fixed
// points passed in, while souvenirs are scored by the game's own count. The seat must exist, since
// its state is used without a check; the caller has already made sure of that.
void InGameDebugManager::AddBonus(PlayerIdType seat, PlayerPointsTally& tally, int points) {
    GameState& state = *m_GameState;
    if (state.IsRuleEnabled(ExtraGameRuleType::LongestRoute))
        tally.Add(EndGamePoints(Source::LongestRouteTicket, points));
    if (state.IsRuleEnabled(ExtraGameRuleType::Souvenirs)) {
        // Given before the points are asked for, so that the count includes it.
        state.GetPlayerGameState(seat)->GiveSouvenir(GetSouvenirForPlayer(seat));
        const int souvenirPoints = state.GetSouvenirPointsForPlayer(seat);
        tally.Add(EndGamePoints(Source::Souvenirs, souvenirPoints));
        Log::Info(fmt::format("Added Souvenit points {0} for player {1}", souvenirPoints, ToString(seat)));
    }
    if (state.IsRuleEnabled(ExtraGameRuleType::MandalaBonus))
        tally.Add(EndGamePoints(Source::MandalaBonus, points));
}

void InGameDebugManager::DEBUG_SetTestGameScores() {
    Log::Warning("Using Test Game Scores");
    GameState& state = *m_GameState;
    for (const auto& test : kTestScores) {
        auto* player = state.GetPlayerGameState(test.Seat);
        if (!player)
            return;
        if (!state.FinalScores.contains(test.Seat))
            state.FinalScores.Add(test.Seat, PlayerPointsTally(test.Seat, 0, 0));
        // A tally that already exists is used again, so its base points are replaced and its
        // entries cleared, as is the list of completed tickets. Otherwise a second run would add
        // the tickets on top of the first.
        auto& tally = state.FinalScores.at(test.Seat);
        tally.BasePoints = test.BasePoints;
        tally.Points.clear();
        player->CompletedDestinationCardIds.clear();
        const auto& tickets = player->DestinationCardIds;
        for (size_t i = 0; i < tickets.size(); ++i) {
            const auto& ticket = state.TicketRow(tickets[i]);
            // Half is rounded down: of five tickets the first two are completed, and a single
            // ticket is not.
            const bool isCompleted =
                test.Tickets == TestTickets::AllCompleted ||
                (test.Tickets == TestTickets::FirstHalfCompleted && i < tickets.size() / 2);
            if (isCompleted) {
                tally.Add(EndGamePointsDestination(Source::CompletedTickets, ticket.Points(), ticket));
                player->CompletedDestinationCardIds.push_back(tickets[i]);
            } else {
                // An uncompleted ticket counts against the seat, so one worth 8 is entered as -8.
                tally.Add(EndGamePointsDestination(Source::UncompletedTickets, -ticket.Points(), ticket));
            }
        }
        if (test.HasBonuses)
            AddBonus(test.Seat, tally, kTestBonus);
    }
    for (const auto& [seat, tally] : state.FinalScores) {
        // Games without lobby data are logged too, with an empty name.
        const auto* user = state.LobbyData ? state.LobbyData->GetPlayerData(seat) : nullptr;
        Log::Info(fmt::format("Final Score player {0} - {1} Points {2}", ToString(seat),
                              user ? user->DisplayName : "", tally.GetPointTotal()));
    }
}

} // namespace Corvanta
