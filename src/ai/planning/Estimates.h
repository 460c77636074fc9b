#pragma once

#include "ai/decision/AIContext.h"

namespace Corvanta {

/// How a completed country ticket could be made worth more.
struct CountryTicketAnalysis {
    std::string TicketId;
    int CurrentBestCountryIndex = -1;
    OrderedMap<int, NodePath> ShortestPathsForOtherCountries;
};

/// The planner's guesses: how long the game will last, where the others stand, and what a tunnel may cost.
namespace Advanced3Utils {

using SeatValues = std::vector<std::pair<PlayerIdType, int>>;

// Turns and phases.

int HowManyTurnsLeftForPlayer(const PlayerGameState& player);

/// The fewest of any seat but the one excluded.
int HowManyTurnsLeft(const AIContext& context, PlayerIdType excluded);
int GetNumTurnsForTicket(const AIContext& context, const DestinationCardRawData& ticket);

/// The share of the tickets not in hand that could be done in that many turns.
float GetNumTickets(const AIContext& context, int numTurns);
bool ShouldDrawTickets(const AIContext& context);

/// Sets the context's two flags. Whether to draw tickets, which estimates every ticket not held, is
/// worked out once for both, and only if the turns left do not settle them.
void CalculateEndGame(AIContext& context);

bool InLastTurn(const AIContext& context);
bool InEndGameShouldDrawCards(const AIContext& context);

// Opponents.

/// In nodes, longest first.
SeatValues GetPlayerOrderByLongestRoute(const AIContext& context);
int GetPlayerPossibleScore(const AIContext& context, PlayerIdType seat, const SeatValues& longestRoutes);

/// Lowest first.
SeatValues GetPlayerOrderByPossibleScore(const AIContext& context);
float GetNormalisedPosition(const AIContext& context);
int GetHowMuchRiskToTake(const AIContext& context);

/// The tracks that an opponent lacks as the very last of some ticket, shortest first.
EdgeList GetBestBlockingRoutes(const AIContext& context);

/// The best free track of each link that the seat still has to claim; absent if it has no path.
std::optional<EdgeList> TracksToGet(const AIContext& context, const DestinationCardRawData& ticket,
                                    PlayerIdType seat);
bool IsSingleRouteAvailable(const AIContext& context, const std::string& routeId);

// Extensions.

/// The claimable tracks at either end of a trail.
EdgeList GetLongestRouteOptions(const AIContext& context, const NodePath& trail);
NodePath GetExistingCountryToCountryConnection(PlayerIdType seat, const QVTGraph& graph,
                                               std::string_view country1, std::string_view country2);
std::vector<CountryTicketAnalysis> CalculateCountryRouteExtensions(const AIContext& context);

// Tunnels.

/// How many more cards the hand could pay after `tunnelCards`.
int MaxPayableTunnelTax(const CardList& hand, const CardList& tunnelCards, bool includingRainbows);

/// From 0 to 1, going by the cards known to be in the deck. Locomotives are left out on both sides.
float OddsOfPayingTunnelTax(const CardList& shuffledCards, const CardList& hand, const CardList& tunnelCards);
int64_t Combinations(int n, int k);

} // namespace Advanced3Utils
} // namespace Corvanta
