#pragma once

#include "endgame/AchievementManager.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/scoring/EndGamePoints.h"
#include "rules/state/GameState.h"

#include <utility>

// What the rules of every map and of the map families share, for their own files only.

namespace Corvanta::AchievementRules {

using Source = EndGamePoints::PointsSource;

/// Reports each rule that holds, in the order given.
inline void Report(std::initializer_list<std::pair<EAchievement, bool>> rules) {
    for (const auto& [achievement, holds] : rules)
        if (holds)
            AchievementManager::GainAchievement(achievement);
}

inline const PlayerPointsTally* TallyOf(const GameState& state, PlayerIdType seat) {
    return state.FinalScores.Find(seat);
}

inline bool HasLine(const GameState& state, PlayerIdType seat, Source source) {
    const PlayerPointsTally* tally = TallyOf(state, seat);
    return tally &&
           std::ranges::any_of(tally->Points, [&](const auto& line) { return line->Source == source; });
}

inline int CompletedCount(const GameState& state, PlayerIdType seat) {
    return int(state.Player(seat).CompletedDestinationCardIds.size());
}

inline int CountClaimed(const GameState& state, PlayerIdType seat, auto&& predicate) {
    return int(std::ranges::count_if(state.Player(seat).ClaimedRoutes, [&](const Route& route) {
        return predicate(state.RouteRow(route.RouteId), route);
    }));
}

inline bool HasClaimed(const GameState& state, PlayerIdType seat, std::string_view routeId) {
    return std::ranges::any_of(state.Player(seat).ClaimedRoutes,
                               [&](const Route& route) { return route.RouteId == routeId; });
}

/// The seat's tracks, with the tracks that its stations were given at scoring.
inline QVTGraph GraphWithStations(const GameState& state, PlayerIdType seat) {
    const PlayerPointsTally* tally = TallyOf(state, seat);
    return DestinationTicketUtilities::BuildPlayerGraphWithStationAssignments(
        state, seat, tally ? tally->StationScoreData.StationRouteAssignments : std::vector<Route>{});
}

/// The tickets kept by the seat's first choice at the start, if it made one.
inline const ChooseInitialDestinationCardsGameHistory* FirstInitialChoice(const GameHistory& history) {
    for (const auto& entry : history)
        if (const auto* choice = dynamic_cast<const ChooseInitialDestinationCardsGameHistory*>(entry.get()))
            return choice;
    return nullptr;
}

inline int SeatCount(const GameState& state) {
    return int(state.PlayerTurnOrder.size());
}

} // namespace Corvanta::AchievementRules
