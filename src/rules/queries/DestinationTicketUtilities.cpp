/*
 * Answers questions about one seat's tickets, networks and longest route. Path questions build a
 * temporary graph from the seat's claimed routes and hand it to the searches in QVTGraphUtils,
 * while completion and the best country reached are asked of a PlayerNetwork. A ticket's type
 * decides the way: city tickets may also use routes borrowed through stations, whereas country
 * tickets use claimed routes alone and score by the position of the country reached. The game
 * state is only read, and the mandala check can run on a deep copy in the background.
 */
#include "rules/queries/DestinationTicketUtilities.h"

#include "core/async/Background.h"
#include "rules/queries/PlayerNetwork.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta::DestinationTicketUtilities {
namespace {

// Searches lazily and stops at the first candidate with a path, so the order of the candidates
// decides the result and a shorter path from a later one is never seen.
NodePath FirstPath(const std::vector<std::string>& candidates, const auto& search) {
    for (const std::string& candidate : candidates)
        if (NodePath path = search(candidate); !path.empty())
            return path;
    return {};
}

} // namespace

void AddEdgeToGraph(const GameState& state, QVTGraph& graph, const Route& route) {
    graph.AddEdge(BoardRoute(state.RouteRow(route.RouteId), route.Track));
}

// A skipped id removes that route whichever track was claimed, since only the id is compared.
QVTGraph BuildPlayerRouteGraph(const GameState& state, PlayerIdType seat, const RouteIds& skipped) {
    QVTGraph graph;
    for (const Route& route : state.Player(seat).ClaimedRoutes)
        if (!Contains(skipped, route.RouteId))
            AddEdgeToGraph(state, graph, route);
    return graph;
}

// Borrowed routes go in exactly as claimed ones do, so a search on the result cannot tell the two
// apart.
QVTGraph BuildPlayerGraphWithStationAssignments(const GameState& state, PlayerIdType seat,
                                                const std::vector<Route>& borrowed) {
    QVTGraph graph = BuildPlayerRouteGraph(state, seat);
    for (const Route& route : borrowed)
        AddEdgeToGraph(state, graph, route);
    return graph;
}

bool IsDestinationTicketComplete(const GameState& state, PlayerIdType seat, std::string_view ticketId,
                                 const std::vector<Route>& borrowed) {
    const DestinationCardRawData& ticket = state.TicketRow(ticketId);
    const PlayerNetwork network(state, seat);
    return ticket.ConnectsToCountries() ? network.Completes(ticket)
                                        : network.With(state, borrowed).Completes(ticket);
}

// The path may be empty: this does not check that the ticket is complete.
NodePath GetDestinationTicketRoutes(const GameState& state, PlayerIdType seat, std::string_view ticketId,
                                    const std::vector<Route>& borrowed) {
    const DestinationCardRawData& ticket = state.TicketRow(ticketId);
    if (!ticket.ConnectsToCountries())
        return GetCityToCityRoutes(state, seat, borrowed, ticket.CityId1, ticket.CityId2);

    auto countries = ticket.Countries();
    // Later positions are tried first, in line with the index that scores the ticket: countries A,
    // B, C are searched as C, B, A, and A is returned only if neither of the others can be
    // reached.
    std::ranges::reverse(countries);
    return FirstPath(countries, [&](const std::string& country) {
        return GetCountryConnectionRoutes(state, seat, ticket, country);
    });
}

NodePath GetCityToCityRoutes(const GameState& state, PlayerIdType seat, const std::vector<Route>& borrowed,
                             std::string_view cityId1, std::string_view cityId2) {
    const QVTGraph graph = BuildPlayerGraphWithStationAssignments(state, seat, borrowed);
    return QVTGraphUtils::GetShortestPath(graph, ToString(seat), cityId1, cityId2);
}

// A city ticket returns its points without any check of its connection, so the caller must know
// that it is complete. A country ticket is looked up again on each call, so its value can rise as
// the network grows.
int GetPointsForCompletedTicket(const GameState& state, const DestinationCardRawData& ticket,
                                PlayerIdType seat) {
    if (!ticket.ConnectsToCountries())
        return ticket.Points();
    if (const int index = GetBestConnectedCountryIndex(state, ticket, seat); index >= 0)
        return ticket.PointsArray.at(index);
    Log::Error(fmt::format("Unable to find a connection for completed ticket: {0}", ticket));
    return 0;
}

// Tickets not yet completed neither add nor subtract anything here.
int GetPointsForCompletedTickets(const GameState& state, PlayerIdType seat) {
    int points = 0;
    for (const std::string& id : state.Player(seat).CompletedDestinationCardIds)
        points += GetPointsForCompletedTicket(state, state.TicketRow(id), seat);
    return points;
}

NodePath GetCountryConnectionRoutes(const GameState& state, PlayerIdType seat,
                                    const DestinationCardRawData& ticket, std::string_view country,
                                    std::string_view routeIdToLeaveOut) {
    if (!ticket.ConnectsToCountries())
        return {};
    const QVTGraph graph = BuildPlayerRouteGraph(state, seat, {std::string(routeIdToLeaveOut)});
    const bool isFromCountry = ticket.CardType == DestinationCardType::CountryToCountry;
    // A ticket from a country may start at any of that country's nodes in the seat's graph; the
    // first one that connects wins, not the nearest.
    return FirstPath(isFromCountry ? GetNodesForCountry(ticket.CityId1, graph) : std::vector{ticket.CityId1},
                     [&](const std::string& source) {
                         return GetConnectionFromNodeToCountry(graph, source, country, seat);
                     });
}

NodePath GetConnectionFromNodeToCountry(const QVTGraph& graph, std::string_view node,
                                        std::string_view country, PlayerIdType seat) {
    return FirstPath(GetNodesForCountry(country, graph), [&](const std::string& target) {
        return QVTGraphUtils::GetShortestPath(graph, ToString(seat), node, target);
    });
}

int GetBestConnectedCountryIndex(const GameState& state, const DestinationCardRawData& ticket,
                                 PlayerIdType seat, std::string_view routeIdToLeaveOut) {
    return PlayerNetwork(state, seat, routeIdToLeaveOut).BestCountryIndex(ticket);
}

// The claimed route must already be in the state, because the earlier position is found by leaving
// it out. Going from position 1 to 2 is better; staying at 2 is not, even if the new route
// shortens the path.
bool WasCountryTicketBetterConnectionMade(const GameState& state, const DestinationCardRawData& ticket,
                                          PlayerIdType seat, std::string_view lastClaimedRouteId) {
    return GetBestConnectedCountryIndex(state, ticket, seat, lastClaimedRouteId) <
           GetBestConnectedCountryIndex(state, ticket, seat);
}

// Builds each combination of one claimed route per station. Stations with 2, 0 and 3 choices give
// 1, then 2, still 2, and finally 6 assignments of two routes each. Two stations may pick the same
// route.
std::vector<std::vector<Route>> GenerateAllPossibleStationAssignments(const GameState& state,
                                                                      PlayerIdType seat) {
    const auto& stations = state.Player(seat).ClaimedStations;
    if (stations.empty())
        return {};

    // The single empty assignment is the seed that the first station extends; with no seed the
    // product would stay empty. It is also the whole result when no station has a claimed route
    // beside it.
    std::vector<std::vector<Route>> assignments(1);
    for (const std::string& city : stations) {
        const auto choices = Filter(state.Routes().GetAllRoutesIntoCity(city), [&](const Route& route) {
            return RouteStateUtilities::IsRouteClaimed(state, route);
        });
        // Multiplying by zero choices would discard the combinations of the other stations.
        if (choices.empty())
            continue;
        // The exchange moves the old list into a temporary that lives for the whole loop, so the
        // member list can be refilled while the earlier assignments are read.
        for (const auto& earlier : std::exchange(assignments, {}))
            for (const Route& choice : choices)
                assignments.emplace_back(earlier).push_back(choice);
    }
    return assignments;
}

bool IsDestinationTicketWithMandala(const GameState& state, PlayerIdType seat, std::string_view ticketId,
                                    RouteIds& routeIds, const RouteRawData* extraRoute) {
    // Cleared before any return, so a false result always leaves the list empty.
    routeIds.clear();
    if (!Contains(state.Player(seat).CompletedDestinationCardIds, ticketId)) {
        Log::Warning("Checking for a mandala bonus on a ticket that isn't completed.");
        return false;
    }

    QVTGraph graph = BuildPlayerRouteGraph(state, seat);
    if (extraRoute)
        AddEdgeToGraph(state, graph, {extraRoute->RouteId, RouteTrackType::Track1});
    const DestinationCardRawData& ticket = state.TicketRow(ticketId);
    const auto mandala = QVTGraphUtils::GetMandalaPath(graph, ticket.CityId1, ticket.CityId2);
    if (!mandala)
        return false;

    const auto& [there, back] = *mandala;
    std::vector<BoardRoute> loop = there.GetEdges();
    // The second path is appended backwards to make one round trip: r1, r2 out and r3, r4 as the
    // other way give r1, r2, r4, r3.
    loop.insert(loop.end(), back.GetEdges().rbegin(), back.GetEdges().rend());
    for (const BoardRoute& edge : loop)
        routeIds.push_back(RouteStateUtilities::ConvertEdgeToRouteRaw(state, edge.Id).RouteId);
    return true;
}

// Tickets already credited are skipped before the exhaustive search. The loops of several tickets
// are joined end to end, so a route can appear more than once.
MandalaCheckResult RunMandalaCheck(const GameState& state, PlayerIdType seat,
                                   const RouteRawData& extraRoute) {
    const PlayerGameState& player = state.Player(seat);
    MandalaCheckResult result;
    for (const std::string& id : player.CompletedDestinationCardIds) {
        RouteIds routeIds;
        if (!Contains(player.DestinationsWithMandala, id) &&
            IsDestinationTicketWithMandala(state, seat, id, routeIds, &extraRoute)) {
            result.IsComplete = true;
            Append(result.mandalaRoute, routeIds);
        }
    }
    return result;
}

Task<MandalaCheckResult> GetMandalaCompletionsForRoute(const GameState& state, PlayerIdType seat,
                                                       const RouteRawData& route) {
    // The copy is made on the calling thread before the work is handed over, so later changes to
    // the live state cannot reach the check.
    return RunInBackground(
        [copy = state.DeepCopy(), seat, route] { return RunMandalaCheck(copy, seat, route); });
}

NodePath GetLongestRoute(const GameState& state, PlayerIdType seat) {
    return QVTGraphUtils::GetLongestPath(BuildPlayerRouteGraph(state, seat));
}

// The carriages along `GetLongestRoute`, which on a board whose route ids name their cities are the
// weights of its tracks: the search at the end of every game then builds no graph and handles no names.
int GetLongestRouteLength(const GameState& state, PlayerIdType seat) {
    // Kept per thread so that its capacity is reused; it must be cleared first, or the last seat's
    // tracks would be counted too.
    thread_local std::vector<QVTGraphUtils::NumberedLink> links;
    links.clear();
    const RouteData& routes = state.Routes();
    for (const Route& route : state.Player(seat).ClaimedRoutes) {
        const size_t row = routes.GetRouteIndex(route.RouteId);
        const auto [cityA, cityB] = routes.GetRowNodeIndices(row);
        links.push_back({cityA, cityB, routes.GetRouteRawData(row).TrackLength});
    }
    // The node count is the whole board's, since the links carry the board's city numbers and not
    // numbers local to the seat.
    return QVTGraphUtils::GetLongestTrailWeight(routes.GetNodeCount(), links);
}

std::vector<std::string> GetLargestNetwork(const GameState& state, PlayerIdType seat) {
    return QVTGraphUtils::GetLargestNetwork(BuildPlayerRouteGraph(state, seat));
}

// Adds up the route between each pair of neighbours, so three nodes joined by routes of 2 and 4
// give 6, and a path of fewer than two nodes gives 0.
int GetCarriageCount(const GameState& state, const NodePath& path) {
    const auto withoutDots = [&](size_t index) { return Strings::Replace(path[index], ".", ""); };
    int carriages = 0;
    for (size_t i = 1; i < path.size(); ++i)
        carriages += state.Routes().GetRouteRawData(withoutDots(i - 1), withoutDots(i)).TrackLength;
    return carriages;
}

std::string GetDestinationTicketForForcedChoice(const GameState& state) {
    const TicketRows rows =
        state.GetDestinationCardDataByIds(state.Player(state.CurrentPlayer()).DrawnDestinationCardIds);
    // Equal points keep the order of the draw.
    const auto lowest = std::ranges::min_element(rows, std::less{}, &DestinationCardRawData::Points);
    // An empty draw has no lowest ticket and yields an empty id.
    return lowest == rows.end() ? std::string{} : std::string((*lowest)->UniqueId);
}

// Walks from the end, so the last long tickets drawn are kept and erasing one never shifts those
// still to be visited. With a limit of 1, the draw long A, short B, long C becomes B, C.
std::vector<std::string> GetDestinationTicketsForForcedMove(const GameState& state,
                                                            const PlayerGameState& player) {
    std::vector<std::string> tickets = player.DrawnDestinationCardIds;
    if (!state.IsRuleEnabled(ExtraGameRuleType::UseLongRoutes))
        return tickets;
    // No test of the limit against the long tickets dealt: where it is not below them, this removes nothing.
    for (int i = Count(tickets) - 1, longCount = 0; i >= 0; --i)
        if (state.TicketRow(tickets[i]).CardType == DestinationCardType::Long &&
            ++longCount > state.MapRow().LongRouteTicketLimit)
            tickets.erase(tickets.begin() + i);
    return tickets;
}

} // namespace Corvanta::DestinationTicketUtilities
