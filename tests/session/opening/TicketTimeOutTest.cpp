/*
 * Checks which drawn ticket is kept when the time for choosing runs out: the one worth fewest
 * points, and the first of them when several are equal. The helpers pick real tickets of the map
 * by points, so the cases are built from whatever values the map offers.
 */
#include "session/viewstates/tickets/ChooseDestinationTicketsViewState.h"
#include "support/rules/TestGame.h"

#include <gtest/gtest.h>

#include <map>

namespace Corvanta {
namespace {

/// The drawn tickets of the current player, found by their points in the order given.
std::vector<std::string> TicketsWorth(const GameState& state, const std::vector<int>& points) {
    std::vector<std::string> tickets;
    // A ticket is taken only once, so asking for 5 and 5 gives two different tickets. A value that
    // no ticket has adds nothing, which the caller notices by the size.
    for (const int wanted : points)
        for (const auto& row : state.Tickets().GetAllDestinationCardRawData())
            if (row->Points() == wanted && !Contains(tickets, row->UniqueId)) {
                tickets.push_back(row->UniqueId);
                break;
            }
    return tickets;
}

/// The least points that two tickets of the map are worth.
int SharedLowPoints(const GameState& state) {
    std::map<int, int> counts;
    for (const auto& row : state.Tickets().GetAllDestinationCardRawData())
        ++counts[row->Points()];
    // The map is sorted by points, so the first match is the lowest. At least one value must be
    // shared by two tickets.
    return std::ranges::find_if(counts, [](const auto& count) { return count.second >= 2; })->first;
}

TEST(TicketTimeOut, KeepsTheFirstOfTheTicketsWorthFewestPoints) {
    TestGame game("Brennor", 2);
    game.PlayToFirstTurn();
    // As with tickets worth 8, 5 and 5.
    const int low = SharedLowPoints(game.State), high = low + 3;
    // The second number is the position of the ticket kept: 8, 5, 5 keeps position 1.
    const struct {
        std::vector<int> points;
        int kept;
    } cases[] = {{{high, low, low}, 1}, {{low, high, low}, 0}, {{high, high + 1, low}, 2}, {{high}, 0}};
    for (const auto& [points, kept] : cases) {
        const std::vector<std::string> drawn = TicketsWorth(game.State, points);
        ASSERT_EQ(drawn.size(), points.size());
        game.Player().DrawnDestinationCardIds = drawn;
        EXPECT_EQ(ChooseDestinationTicketsViewState::LowestPointTicket(game.State), drawn.at(kept))
            << testing::PrintToString(points);
    }
    game.Player().DrawnDestinationCardIds.clear();
    EXPECT_EQ(ChooseDestinationTicketsViewState::LowestPointTicket(game.State), "");
}

} // namespace
} // namespace Corvanta
