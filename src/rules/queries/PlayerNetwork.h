#pragma once

#include "rules/Vocabulary.h"

#include <vector>

namespace Corvanta {

class GameState;
struct DestinationCardRawData;
class RouteData;

/// Which cities a player's tracks join. It answers whether there is a path, as the graph searches
/// would, at a fraction of their cost: every claim asks this of every ticket. It numbers the cities as the
/// state's route table does, and lives no longer than the state.
class PlayerNetwork {
public:
    PlayerNetwork(const GameState& state, PlayerIdType seat, std::string_view routeIdToLeaveOut = {});
    // Every claim builds one, so the tables of those let go are kept on the thread for the next.
    PlayerNetwork(const PlayerNetwork& other);
    PlayerNetwork(PlayerNetwork&&) = default;
    PlayerNetwork& operator=(const PlayerNetwork&) = default;
    PlayerNetwork& operator=(PlayerNetwork&&) = default;
    ~PlayerNetwork();

    /// The same with tracks borrowed through stations.
    PlayerNetwork With(const GameState& state, const std::vector<Route>& borrowed) const;

    bool Completes(const DestinationCardRawData& ticket) const;

    /// The position of the last of a country ticket's countries that is reached; -1 for none.
    int BestCountryIndex(const DestinationCardRawData& ticket) const;

private:
    void Add(size_t rowIndex);
    /// The group of the city's node: nodes of one group are joined. -1 where no track reaches.
    int GroupAt(std::string_view cityId) const;
    std::vector<int> GroupsAt(std::string_view place, bool isCountry) const;

    const RouteData* m_Routes;
    std::vector<int> m_Groups; ///< By the table's node number.
};

} // namespace Corvanta
