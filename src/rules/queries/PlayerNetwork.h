#pragma once

#include "rules/Vocabulary.h"

#include <vector>

namespace Corvanta {

class GameState;
struct DestinationCardRawData;
class RouteData;

/// Which cities a player's tracks join. It answers whether there is a path, as the graph searches
/// would, at a fraction of their cost: every claim asks this of every ticket. It holds the names of the
/// state's route table, and lives no longer than the state.
class PlayerNetwork {
public:
    PlayerNetwork(const GameState& state, PlayerIdType seat, std::string_view routeIdToLeaveOut = {});

    /// The same with tracks borrowed through stations.
    PlayerNetwork With(const GameState& state, const std::vector<Route>& borrowed) const;

    bool Completes(const DestinationCardRawData& ticket) const;

    /// The position of the last of a country ticket's countries that is reached; -1 for none.
    int BestCountryIndex(const DestinationCardRawData& ticket) const;

private:
    /// Nodes of one group are joined.
    struct Node {
        std::string_view Name;
        int Group;
    };

    void Add(const RouteData& routes, size_t rowIndex);
    int GroupFor(std::string_view node);
    std::vector<int> GroupsAt(std::string_view place, bool isCountry) const;

    std::vector<Node> m_Nodes;
};

} // namespace Corvanta
