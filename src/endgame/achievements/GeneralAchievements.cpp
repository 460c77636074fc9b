/*
 * Tests a finished game against the rules that need no particular map and hands all the verdicts
 * to AchievementRules::Report as one list. The caller decides who won and passes it in; the tests
 * read the rest from the seat's history, its player state and the ticket and route rows. They
 * change nothing and do not depend on one another, so a new rule needs just a test and a line in
 * the list.
 */
#include "endgame/achievements/GeneralAchievements.h"

#include "core/data/Lists.h"
#include "endgame/achievements/AchievementRules.h"
#include "endgame/achievements/AchievementUtility.h"
#include "rules/state/GameState.h"

#include <set>

namespace Corvanta {
namespace {

/// The cards of every route claim and of every tunnel that was won, route claims first.
std::vector<const CardList*> CardsOfClaims(const GameState& state, PlayerIdType seat) {
    // The result points at the card lists inside the history entries instead of copying them, so
    // it may be used only while those entries exist.
    std::vector<const CardList*> routes, tunnels;
    for (const auto& entry : state.GetGameHistoryForPlayer(seat)) {
        if (const auto* claim = dynamic_cast<const ClaimRouteGameHistory*>(entry.get()))
            routes.push_back(&claim->TrainCardsUsed);
        else if (const auto* tunnel = dynamic_cast<const ClaimTunnelGameHistory*>(entry.get());
                 tunnel && tunnel->IsSuccessfullyClaimed)
            tunnels.push_back(&tunnel->TrainCardsUsed);
    }
    routes.insert(routes.end(), tunnels.begin(), tunnels.end());
    return routes;
}

bool HasEntryOfType(const GameHistory& history, EventType type) {
    return std::ranges::any_of(history, [&](const auto& entry) { return entry->Type() == type; });
}

// True as well for a player without tickets, since all_of accepts an empty list; callers that need
// a ticket must ask for one separately.
bool HoldsNoUncompletedTicket(const PlayerGameState& player) {
    return std::ranges::all_of(player.DestinationCardIds, [&](const std::string& ticket) {
        return Contains(player.CompletedDestinationCardIds, ticket);
    });
}

} // namespace

void GeneralAchievements::CheckForGeneralAchievements(const GameState& state, PlayerIdType seat,
                                                      bool isWinner) {
    AchievementRules::Report({
        {EAchievement::ACH_ALL_COLOURS, IsStateForForAllColoursAchievement(state, seat, isWinner)},
        {EAchievement::ACH_ALL_TICKETS_COMPLETE,
         IsStateForAllTicketsCompleteAchievement(state, seat, isWinner)},
        {EAchievement::ACH_WIN_EASY, IsStateForEasyWin(state, isWinner)},
        {EAchievement::ACH_WIN_NORMAL, IsStateForNormalWin(state, isWinner)},
        {EAchievement::ACH_WIN_HARD, IsStateForHardWin(state, isWinner)},
        {EAchievement::ACH_WIN_NO_DRAW, IsStateForWinNoDraw(state, seat, isWinner)},
        {EAchievement::ACH_LAST_TURN_TICKET, IsStateForLastTurnTicket(state, seat)},
        {EAchievement::ACH_DRAW_COMPLETE_TICKET, IsStateForLastTurnDrawCompleteTicket(state, seat)},
        {EAchievement::ACH_TICKET_POINTS_10, IsStateForHighTicketsOnlyWin(state, seat, isWinner)},
        {EAchievement::ACH_NO_6_ROUTES, IsStateForNo6Routes(state, seat, isWinner)},
        {EAchievement::ACH_FROM_LAST_TO_FIRST, IsStateForLastToFirst(state, seat, isWinner)},
        {EAchievement::ACH_NO_LOCOMOTIVES, IsStateForNoLocomotivesWin(state, seat, isWinner)},
    });
}

bool GeneralAchievements::IsStateForForAllColoursAchievement(const GameState& state, PlayerIdType seat,
                                                             bool isWinner) {
    if (!isWinner)
        return false;
    static constexpr TrainColourType kColours[] = {
        TrainColourType::Pink,   TrainColourType::Blue, TrainColourType::Green, TrainColourType::Yellow,
        TrainColourType::Orange, TrainColourType::Red,  TrainColourType::White, TrainColourType::Black};
    std::set<TrainColourType> seen;
    for (const CardList* cards : CardsOfClaims(state, seat)) {
        // Filtering by kColours is what makes the size test below sound. If a Rainbow card were
        // counted, seven colours and one locomotive would also reach eight.
        for (const TrainColourType card : *cards)
            if (Contains(kColours, card))
                seen.insert(card);
        // Colours add up across claims, so no single claim needs them all; checking after each
        // claim ends the search early.
        if (seen.size() == std::size(kColours))
            return true;
    }
    return false;
}

bool GeneralAchievements::IsStateForAllTicketsCompleteAchievement(const GameState& state, PlayerIdType seat,
                                                                  bool isWinner) {
    return isWinner && HoldsNoUncompletedTicket(state.Player(seat));
}

bool GeneralAchievements::IsStateForEasyWin(const GameState& state, bool isWinner) {
    // All four must share the difficulty: three Easy computers and one Medium satisfy neither this
    // rule nor the Medium one.
    return AchievementUtility::IsStateForWinAgainstAIBots(state, isWinner, AIPlayerType::Easy, 4);
}

bool GeneralAchievements::IsStateForNormalWin(const GameState& state, bool isWinner) {
    return AchievementUtility::IsStateForWinAgainstAIBots(state, isWinner, AIPlayerType::Medium, 4);
}

bool GeneralAchievements::IsStateForHardWin(const GameState& state, bool isWinner) {
    return AchievementUtility::IsStateForWinAgainstAIBots(state, isWinner, AIPlayerType::Expert, 4);
}

bool GeneralAchievements::IsStateForWinNoDraw(const GameState& state, PlayerIdType seat, bool isWinner) {
    // The opening choice is recorded under another event type, ChooseInitialDestinationTicket, so
    // it does not spoil this rule.
    return isWinner &&
           !HasEntryOfType(state.GetGameHistoryForPlayer(seat), EventType::ChooseDestinationCards);
}

bool GeneralAchievements::IsStateForLastTurnTicket(const GameState& state, PlayerIdType seat) {
    // The second condition rules out a seat that merely has nothing open: a ticket must have been
    // completed in the last turn itself. Winning is not required.
    return HoldsNoUncompletedTicket(state.Player(seat)) &&
           HasEntryOfType(state.GetLastTurnEventsForPlayerInOrder(seat),
                          EventType::CompletedDestinationTicket);
}

bool GeneralAchievements::IsStateForLastTurnDrawCompleteTicket(const GameState& state, PlayerIdType seat) {
    // The cast gives null both for another kind of event and for a null pointer, so one check
    // covers both. Just the seat's very last event counts; a draw followed by anything else fails.
    const auto* choice =
        dynamic_cast<const ChooseDestinationCardsGameHistory*>(state.GetLastEventForPlayer(seat));
    return choice && !choice->CardsChosenAlreadyComplete.empty();
}

bool GeneralAchievements::IsStateForHighTicketsOnlyWin(const GameState& state, PlayerIdType seat,
                                                       bool isWinner) {
    const auto& completed = state.Player(seat).CompletedDestinationCardIds;
    // The empty check is needed because all_of would accept a winner with no completed ticket.
    // Completed tickets of 10 and 13 points pass, 10 and 9 fail; uncompleted ones are not looked
    // at.
    return isWinner && !completed.empty() && std::ranges::all_of(completed, [&](const std::string& ticket) {
               return state.TicketRow(ticket).Points() > 9;
           });
}

bool GeneralAchievements::IsStateForNo6Routes(const GameState& state, PlayerIdType seat, bool isWinner) {
    const auto& claimed = state.Player(seat).ClaimedRoutes;
    // As above, the empty check stops a winner without routes from passing. A single route of
    // length 6 is enough to fail.
    return isWinner && !claimed.empty() && std::ranges::all_of(claimed, [&](const Route& route) {
               return state.RouteRow(route.RouteId).TrackLength <= 5;
           });
}

bool GeneralAchievements::IsStateForLastToFirst(const GameState& state, PlayerIdType seat, bool isWinner) {
    if (!isWinner || !state.LobbyData)
        return false;
    // Starting from the seat's own score means the result can only equal it or fall below it. With
    // 40 for the seat and 52 and 40 for the others, lowest stays 40 and the seat passes, so a
    // shared last place counts.
    int lowest = state.Player(seat).Score;
    // Users without a player state are left out of the comparison.
    for (const auto& [id, user] : state.LobbyData->UserData)
        if (const PlayerGameState* player = state.GetPlayerGameState(user.PlayerIdType))
            lowest = std::min(lowest, player->Score);
    return state.Player(seat).Score == lowest;
}

bool GeneralAchievements::IsStateForNoLocomotivesWin(const GameState& state, PlayerIdType seat,
                                                     bool isWinner) {
    // Covers route claims and won tunnels; cards spent on a failed tunnel attempt are not
    // examined, and a winner with no claims passes.
    return isWinner && std::ranges::none_of(CardsOfClaims(state, seat), [](const CardList* cards) {
               return Contains(*cards, TrainColourType::Rainbow);
           });
}

} // namespace Corvanta
