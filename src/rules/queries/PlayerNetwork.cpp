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
    for (const Route& route : state.Player(seat).ClaimedRoutes)
        if (route.RouteId != routeIdToLeaveOut)
            Add(state.RouteRow(route.RouteId));
}

PlayerNetwork PlayerNetwork::With(const GameState& state, const std::vector<Route>& borrowed) const {
    PlayerNetwork network = *this;
    for (const Route& route : borrowed)
        network.Add(state.RouteRow(route.RouteId));
    return network;
}

bool PlayerNetwork::Completes(const DestinationCardRawData& ticket) const {
    if (ticket.ConnectsToCountries())
        return BestCountryIndex(ticket) >= 0;
    return Overlap(GroupsAt(ticket.CityId1, false), GroupsAt(ticket.CityId2, false));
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

void PlayerNetwork::Add(const RouteRawData& route) {
    const int kept = GroupFor(route.CityId1);
    const int merged = GroupFor(route.CityId2);
    for (Node& node : m_Nodes)
        if (node.Group == merged)
            node.Group = kept;
}

int PlayerNetwork::GroupFor(std::string_view cityId) {
    std::string name = QVTGraph::SanitizeNodeName(cityId);
    if (const Node* known = FindIf(m_Nodes, [&](const Node& node) { return node.Name == name; }))
        return known->Group;
    m_Nodes.push_back({std::move(name), Count(m_Nodes)});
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
