#include "endgame/EndGameBonusPath.h"

#include "board/BoardView.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta {

EndGameBonusPath::Leg EndGameBonusPath::GetLocatorsBetweenCities(const GameState& state, BoardView& board,
                                                                 const std::string& from,
                                                                 const std::string& to) {
    for (const Route& route : state.Player(PlayerId).ClaimedRoutes) {
        const RouteRawData& row = state.RouteRow(route.RouteId);
        Leg leg{row.CityId1, row.CityId2};
        if (FormatCityId(leg.StartCityId) != from)
            std::swap(leg.StartCityId, leg.FinalCityId);
        if (FormatCityId(leg.StartCityId) != from || FormatCityId(leg.FinalCityId) != to)
            continue;

        leg.Locators = Weak(board.GetRouteView(route))->Locators();
        const Vector3 start = board.GetCityData(leg.StartCityId).CityLocator();
        if (glm::distance(start, leg.Locators.front().Position) >
            glm::distance(start, leg.Locators.back().Position)) {
            std::ranges::reverse(leg.Locators);
            // Turned round, and kept within 0 to 360 degrees.
            for (BoardPose& locator : leg.Locators) {
                const float turned = locator.Heading + 180;
                locator.Heading = std::clamp(turned - 360 * std::floor(turned / 360), 0.f, 360.f);
            }
        }
        RoutesUsed.push_back(route);
        return leg;
    }
    throw std::out_of_range(fmt::format("{0} has no route from {1} to {2}", PlayerId, from, to));
}

LongestRoutePath::LongestRoutePath(const GameState& state, BoardView& board, PlayerIdType seat,
                                   const std::vector<std::string>& nodes)
    : EndGameBonusPath(seat) {
    for (size_t i = 1; i < nodes.size(); ++i) {
        const Leg leg =
            GetLocatorsBetweenCities(state, board, FormatCityId(nodes[i - 1]), FormatCityId(nodes[i]));
        Append(Locators, leg.Locators);
        FinalCityId = leg.FinalCityId;
    }
}

ExplorerNetwork::ExplorerNetwork(const GameState& state, BoardView& board, PlayerIdType seat,
                                 const std::vector<std::string>& nodes)
    : EndGameBonusPath(seat), Size(Count(nodes)) {
    const QVTGraph graph = DestinationTicketUtilities::BuildPlayerRouteGraph(state, seat);
    for (const std::string& node : nodes)
        NodeConnections[node] = Filter(
            nodes, [&](const std::string& other) { return other != node && graph.GetEdge(other, node); });
    if (!nodes.empty())
        SetLocatorsForNetwork(state, board);
}

/// Always grows the branch whose end is nearest to the start, as the trains will be laid.
void ExplorerNetwork::SetLocatorsForNetwork(const GameState& state, BoardView& board) {
    const std::string startNode = std::ranges::max_element(NodeConnections, {}, [](const auto& entry) {
                                      return entry.second.size();
                                  })->first;
    NodesVisited = {startNode};
    Locators = GetConnectedBranches(state, board, startNode);
    if (!Locators.empty())
        StartCityId = Locators.front().StartCityId();

    std::vector<LocatorBranch*> work;
    const auto enlist = [&](std::vector<LocatorBranch>& branches) {
        for (LocatorBranch& branch : branches)
            work.push_back(&branch);
    };
    for (enlist(Locators); !work.empty();) {
        LocatorBranch& branch = **std::ranges::min_element(
            work, {}, [&](const LocatorBranch* each) { return CityDistanceFromStart.at(each->EndCityId()); });
        auto next = GetConnectedBranches(state, board, FormatCityId(branch.EndCityId()));
        if (next.size() == 1) {
            Append(branch.LocatorList, next.front().LocatorList);
            branch.CityIds.push_back(next.front().EndCityId());
        } else {
            RemoveFirst(work, &branch);
            enlist(branch.ConnectedBranches = std::move(next));
        }
    }
}

std::vector<LocatorBranch> ExplorerNetwork::GetConnectedBranches(const GameState& state, BoardView& board,
                                                                 const std::string& node) {
    std::vector<LocatorBranch> branches;
    for (const std::string& neighbour : NodeConnections.at(node)) {
        if (Contains(NodesVisited, neighbour))
            continue;
        NodesVisited.push_back(neighbour);
        const Leg leg = GetLocatorsBetweenCities(state, board, node, neighbour);
        const int distance = CityDistanceFromStart[leg.StartCityId] + Count(leg.Locators);
        CityDistanceFromStart[leg.FinalCityId] = distance;
        branches.push_back({leg.Locators, {leg.StartCityId, leg.FinalCityId}});
    }
    return branches;
}

} // namespace Corvanta
