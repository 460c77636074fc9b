// The postcard tests of the board with countries: a ticket's postcard shown as if the local seat had just
// joined the ticket to a country, on routes claimed for the test and taken back afterwards.
#include "board/extras/PostcardView.h"
#include "core/Log.h"
#include "core/data/StringMap.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/InGameDebugManager.h"
#include "rules/graph/QVTGraph.h"
#include "rules/graph/QVTGraphUtils.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

namespace {

using Debug::Arg;

// Shows a ticket's postcard by briefly changing the running game. A command picks one of the two
// tickets below and passes it to `PostcardTest`, which claims routes for the local seat from the
// ticket's start to the chosen country, waits for the postcard to finish and then removes those
// claims. The claims go into the real player state, so the ids collected on the way are what ties
// the clean-up to the set-up. On any other board the test ends before it touches anything.
constexpr std::string_view kPostcardMap = "Grisvald";
constexpr std::string_view kCityTicket = "destinationcardrawdata_35",
                           kCountryTicket = "destinationcardrawdata_38";

// A country's node on that board.
std::string CountryNode(InGameDebugManager::Country country) {
    return Strings::ToLower(ToString(country)) + "1";
}

} // namespace

void InGameDebugManager::AddPostcardCommands(Debug::ConsoleCommands& commands) {
    commands
        .Add(
            "PostcardCityTest", "Test visuals for Lumbrey to Country ticket. Pass in destination country.",
            [this](Country country, bool completedOnDraw) {
                PostcardTest(std::string(kCityTicket), Country::None, country, completedOnDraw);
            },
            Arg<Country>("country"), Arg<bool>("completedOnDraw"))
        .Add(
            "PostcardCountryTest",
            "Test visuals for Fennmark to country ticket. Pass in current connection and new connection",
            [this](Country currentConnection, Country newConnection, bool completedOnDraw) {
                if (newConnection == Country::None)
                    return Log::Error("new connection can't be None");
                PostcardTest(std::string(kCountryTicket), currentConnection, newConnection, completedOnDraw);
            },
            Arg<Country>("currentConnection"), Arg<Country>("newConnection"), Arg<bool>("completedOnDraw"));
}

Task<> InGameDebugManager::PostcardTest(std::string ticketId, Country currentConnection,
                                        Country newConnection, bool completedOnDraw) {
    if (m_GameState->BaseMap != kPostcardMap)
        co_return;
    m_Console->Hide();
    const auto* ticket = m_GameState->Tickets().GetDestinationCardRawData(ticketId);
    if (!ticket) {
        Log::Error("no ticket found for " + ticketId);
        co_return;
    }
    std::vector<std::string> added;
    // The existing connection is claimed before the new one, and the second call builds its graph
    // again from the game's state, after the first path's claims were added. Both calls append to
    // the same list, so one clean-up covers both.
    if (currentConnection != Country::None)
        AddRoutesClaimedBetweenNodesForPlayer(*ticket, currentConnection, added);
    AddRoutesClaimedBetweenNodesForPlayer(*ticket, newConnection, added);
    const PlayerIdType seat = m_LocalPlayerManager->PlayerId;
    co_await View<PostcardView>().ShowPostcard(ticket, seat, false, completedOnDraw);
    // Looked up after the wait, so that no reference into the player's state is held while the
    // postcard is showing.
    auto& claimed = LocalPlayer().ClaimedRoutes;
    // Runs from the last claim to the first, because an erase moves the later entries down by one.
    // With five claims, erasing index 3 moves index 4 into its place, and that one has already
    // been checked. An empty list skips the loop.
    for (auto route = claimed.size(); route-- > 0;)
        if (Contains(added, claimed[route].RouteId))
            claimed.erase(claimed.begin() + std::ptrdiff_t(route));
}

PlayerGameState&
InGameDebugManager::AddRoutesClaimedBetweenNodesForPlayer(const DestinationCardRawData& ticket,
                                                          Country country, std::vector<std::string>& added) {
    QVTGraph graph;
    // The search hands back edges under the graph's form of the id, while a claim needs the
    // route's own id, so this map leads from the one to the other.
    StringMap<std::string> routeIds; // By the graph's form of the id.
    for (const auto& row : m_GameState->Routes().GetAllRouteRawData()) {
        DestinationTicketUtilities::AddEdgeToGraph(*m_GameState, graph,
                                                   {row->RouteId, RouteTrackType::Track1});
        routeIds[QVTGraph::SanitizeEdgeId(row->RouteId)] = row->RouteId;
    }
    // A ticket that starts in a country needs the country's node: "Fennmark" becomes "fennmark1",
    // while a city such as "Lumbrey" becomes just "lumbrey".
    const std::string nodeA = Strings::ToLower(ticket.CityId1) +
                              (ticket.CardType == DestinationCardType::CountryToCountry ? "1" : "");
    const PlayerIdType seat = m_LocalPlayerManager->PlayerId;
    const auto path = QVTGraphUtils::GetShortestPath(graph, ToString(seat), nodeA, CountryNode(country));
    PlayerGameState& player = LocalPlayer();
    // The path is a list of nodes, and each neighbouring pair is one route: four nodes give three
    // claims. Starting at 1 also covers an empty path or a single node, where nothing is claimed.
    for (size_t i = 1; i < path.size(); ++i)
        if (const auto* edge = graph.GetEdge(path[i - 1], path[i])) {
            const auto id = routeIds.find(edge->Id);
            const std::string routeId = id != routeIds.end() ? id->second : edge->Id;
            player.ClaimedRoutes.push_back({routeId, RouteTrackType::Track1});
            added.push_back(routeId);
        }
    return player;
}

} // namespace Corvanta
