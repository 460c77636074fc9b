#pragma once

#include "core/async/Task.h"
#include "rules/Vocabulary.h"
#include "rules/graph/QVTGraphUtils.h"

namespace Corvanta {

class GameState;
struct PlayerGameState;
struct RouteRawData;

struct MandalaCheckResult {
    bool IsComplete = false;
    RouteIds mandalaRoute;
};

/// What one player's tracks achieve: tickets, mandalas, the longest route and the largest network.
/// `borrowed` tracks are those assigned to the player's stations; they never help a country ticket.
namespace DestinationTicketUtilities {

// The player's graph.
void AddEdgeToGraph(const GameState& state, QVTGraph& graph, const Route& route);
QVTGraph BuildPlayerRouteGraph(const GameState& state, PlayerIdType seat, const RouteIds& skipped = {});
QVTGraph BuildPlayerGraphWithStationAssignments(const GameState& state, PlayerIdType seat,
                                                const std::vector<Route>& borrowed);
using QVTGraphUtils::GetNodesForCountry;

// Tickets.
bool IsDestinationTicketComplete(const GameState& state, PlayerIdType seat, std::string_view ticketId,
                                 const std::vector<Route>& borrowed = {});
NodePath GetDestinationTicketRoutes(const GameState& state, PlayerIdType seat, std::string_view ticketId,
                                    const std::vector<Route>& borrowed = {});
NodePath GetCityToCityRoutes(const GameState& state, PlayerIdType seat, const std::vector<Route>& borrowed,
                             std::string_view cityId1, std::string_view cityId2);
int GetPointsForCompletedTicket(const GameState& state, const DestinationCardRawData& ticket,
                                PlayerIdType seat);
int GetPointsForCompletedTickets(const GameState& state, PlayerIdType seat);

// Country tickets.
NodePath GetCountryConnectionRoutes(const GameState& state, PlayerIdType seat,
                                    const DestinationCardRawData& ticket, std::string_view country,
                                    std::string_view routeIdToLeaveOut = {});
NodePath GetConnectionFromNodeToCountry(const QVTGraph& graph, std::string_view node,
                                        std::string_view country, PlayerIdType seat);

/// The position of the last listed country that the player reaches; -1 for none.
int GetBestConnectedCountryIndex(const GameState& state, const DestinationCardRawData& ticket,
                                 PlayerIdType seat, std::string_view routeIdToLeaveOut = {});
bool WasCountryTicketBetterConnectionMade(const GameState& state, const DestinationCardRawData& ticket,
                                          PlayerIdType seat, std::string_view lastClaimedRouteId);

/// Every way to borrow one claimed track at each station that has any. The first station varies slowest.
std::vector<std::vector<Route>> GenerateAllPossibleStationAssignments(const GameState& state,
                                                                      PlayerIdType seat);

/// `routeIds` run from the ticket's first city to its second, and back the other way.
bool IsDestinationTicketWithMandala(const GameState& state, PlayerIdType seat, std::string_view ticketId,
                                    RouteIds& routeIds, const RouteRawData* extraRoute = nullptr);

// The new mandalas that claiming a route would give. The second searches a copy, on another thread.
MandalaCheckResult RunMandalaCheck(const GameState& state, PlayerIdType seat, const RouteRawData& extraRoute);
Task<MandalaCheckResult> GetMandalaCompletionsForRoute(const GameState& state, PlayerIdType seat,
                                                       const RouteRawData& route);

// Bonuses.
NodePath GetLongestRoute(const GameState& state, PlayerIdType seat);
int GetLongestRouteLength(const GameState& state, PlayerIdType seat);
std::vector<std::string> GetLargestNetwork(const GameState& state, PlayerIdType seat);
int GetCarriageCount(const GameState& state, const NodePath& path);

/// The ticket that the current player keeps of those drawn in a turn when the time to choose runs out: the
/// first of those worth fewest points. Empty if none was drawn.
std::string GetDestinationTicketForForcedChoice(const GameState& state);

/// The initial tickets that a seat whose time has run out keeps: all that it was dealt, but for the long
/// ones beyond the map's limit, counted from the end of the deal.
std::vector<std::string> GetDestinationTicketsForForcedMove(const GameState& state,
                                                            const PlayerGameState& player);

} // namespace DestinationTicketUtilities
} // namespace Corvanta
