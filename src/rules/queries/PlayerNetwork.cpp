#include "rules/queries/PlayerNetwork.h"

#include "rules/graph/QVTGraph.h"
#include "rules/state/GameState.h"

namespace Corvanta {
namespace {

bool Overlap(const std::vector<int>& first, const std::vector<int>& second) {
    return std::ranges::find_first_of(first, second) != first.end();
}

/// The tables of groups that networks on this thread have let go.
std::vector<std::vector<int>>& SpareGroups() {
    thread_local std::vector<std::vector<int>> spare;
    return spare;
}

std::vector<int> TakeGroups() {
    auto& spare = SpareGroups();
    if (spare.empty())
        return {};
    std::vector<int> groups = std::move(spare.back());
    spare.pop_back();
    return groups;
}

} // namespace

PlayerNetwork::PlayerNetwork(const PlayerNetwork& other) : m_Routes(other.m_Routes), m_Groups(TakeGroups()) {
    m_Groups = other.m_Groups;
}

PlayerNetwork::~PlayerNetwork() {
    // A few suffice: networks are made one or two at a time.
    constexpr size_t kKept = 4;
    if (m_Groups.capacity() > 0 && SpareGroups().size() < kKept)
        SpareGroups().push_back(std::move(m_Groups));
}

PlayerNetwork::PlayerNetwork(const GameState& state, PlayerIdType seat, std::string_view routeIdToLeaveOut)
    : m_Routes(&state.Routes()), m_Groups(TakeGroups()) {
    m_Groups.assign(size_t(m_Routes->GetNodeCount()), -1);
    const RouteData& routes = *m_Routes;
    const auto& claimed = state.Player(seat).ClaimedRoutes;
    // The table of owners gives the player's rows without a name looked up. A list that it does not
    // account for whole (a track held twice) is read by name instead.
    size_t found = 0;
    const auto& owners = state.GetTrackOwners();
    for (size_t slot = 0; slot < owners.size(); ++slot)
        if (owners[slot] == seat && ++found && routes.GetRouteRawData(slot / 2).RouteId != routeIdToLeaveOut)
            Add(slot / 2);
    if (found == claimed.size())
        return;

    std::ranges::fill(m_Groups, -1);
    for (const Route& route : claimed)
        if (route.RouteId != routeIdToLeaveOut)
            Add(routes.GetRouteIndex(route.RouteId));
}

PlayerNetwork PlayerNetwork::With(const GameState& state, const std::vector<Route>& borrowed) const {
    PlayerNetwork network = *this;
    for (const Route& route : borrowed)
        network.Add(state.Routes().GetRouteIndex(route.RouteId));
    return network;
}

bool PlayerNetwork::Completes(const DestinationCardRawData& ticket) const {
    if (ticket.ConnectsToCountries())
        return BestCountryIndex(ticket) >= 0;
    const int first = GroupAt(ticket.CityId1);
    return first >= 0 && first == GroupAt(ticket.CityId2);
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

// A group is named by one of its nodes; joining two renames the second's.
void PlayerNetwork::Add(size_t rowIndex) {
    const auto [node1, node2] = m_Routes->GetRowNodeIndices(rowIndex);
    int& kept = m_Groups[node1];
    int& merged = m_Groups[node2];
    if (kept < 0)
        kept = node1;
    if (merged < 0)
        merged = node2;
    if (kept == merged)
        return;
    const int from = merged, to = kept;
    for (int& group : m_Groups)
        if (group == from)
            group = to;
}

int PlayerNetwork::GroupAt(std::string_view cityId) const {
    const auto node = m_Routes->FindCityNode(cityId);
    return node ? m_Groups[*node] : -1;
}

// A country is every node whose name begins with the country's.
std::vector<int> PlayerNetwork::GroupsAt(std::string_view place, bool isCountry) const {
    std::vector<int> groups;
    if (!isCountry) {
        if (const int group = GroupAt(place); group >= 0)
            groups.push_back(group);
        return groups;
    }
    const std::string name = QVTGraph::SanitizeNodeName(place);
    for (int node = 0; node < Count(m_Groups); ++node)
        if (m_Groups[node] >= 0 && m_Routes->GetNodeName(node).starts_with(name))
            groups.push_back(m_Groups[node]);
    return groups;
}

} // namespace Corvanta
