#include "rules/queries/PlayerNetwork.h"

#include "rules/graph/QVTGraph.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

bool Overlap(const std::vector<int>& first, const std::vector<int>& second) {
    return std::ranges::find_first_of(first, second) != first.end();
}

} // namespace

PlayerNetwork::PlayerNetwork(const GameState& state, PlayerIdType seat, std::string_view routeIdToLeaveOut) {
    const RouteData& routes = state.Routes();
    const auto& claimed = state.Player(seat).ClaimedRoutes;
    // The table of owners gives the player's rows without a name looked up. A list that it does not
    // account for whole (a track held twice) is read by name instead.
    size_t found = 0;
    const auto& owners = state.GetTrackOwners();
    for (size_t slot = 0; slot < owners.size(); ++slot)
        if (owners[slot] == seat && ++found && routes.GetRouteRawData(slot / 2).RouteId != routeIdToLeaveOut)
            Add(routes, slot / 2);
    if (found == claimed.size())
        return;

    m_Nodes.clear();
    for (const Route& route : claimed)
        if (route.RouteId != routeIdToLeaveOut)
            Add(routes, routes.GetRouteIndex(route.RouteId));
}

PlayerNetwork PlayerNetwork::With(const GameState& state, const std::vector<Route>& borrowed) const {
    PlayerNetwork network = *this;
    for (const Route& route : borrowed)
        network.Add(state.Routes(), state.Routes().GetRouteIndex(route.RouteId));
    return network;
}

bool PlayerNetwork::Completes(const DestinationCardRawData& ticket) const {
    if (ticket.ConnectsToCountries())
        return BestCountryIndex(ticket) >= 0;
    // A city is one node at most.
    const auto groupAt = [&](std::string_view city) {
        const std::string name = RouteData::GetSanitisedNodeName(city);
        const Node* node = FindIf(m_Nodes, [&](const Node& known) { return known.Name == name; });
        return node ? node->Group : -1;
    };
    const int first = groupAt(ticket.CityId1);
    return first >= 0 && first == groupAt(ticket.CityId2);
}

int PlayerNetwork::BestCountryIndex(const DestinationCardRawData& ticket) const {
    if (!ticket.ConnectsToCountries())
        return -1;
    const auto sources = GroupsAt(ticket.CityId1, ticket.CardType == DestinationCardType::CountryToCountry);
    const auto countries = ticket.Countries();
    int index = Count(countries) - 1;
    while (index >= 0 && !Overlap(sources, GroupsAt(countries[index], true)))
        --index;
    return index;
}

void PlayerNetwork::Add(const RouteData& routes, size_t rowIndex) {
    const auto& [node1, node2] = routes.GetRowNodes(rowIndex);
    const int kept = GroupFor(node1);
    const int merged = GroupFor(node2);
    for (Node& node : m_Nodes)
        if (node.Group == merged)
            node.Group = kept;
}

int PlayerNetwork::GroupFor(std::string_view node) {
    if (const Node* known = FindIf(m_Nodes, [&](const Node& entry) { return entry.Name == node; }))
        return known->Group;
    m_Nodes.push_back({node, Count(m_Nodes)});
    return m_Nodes.back().Group;
}

// A country is every node whose name begins with the country's.
std::vector<int> PlayerNetwork::GroupsAt(std::string_view place, bool isCountry) const {
    const std::string name =
        isCountry ? QVTGraph::SanitizeNodeName(place) : RouteData::GetSanitisedNodeName(place);
    std::vector<int> groups;
    for (const Node& node : m_Nodes)
        if (isCountry ? node.Name.starts_with(name) : node.Name == name)
            groups.push_back(node.Group);
    return groups;
}

} // namespace Corvanta
