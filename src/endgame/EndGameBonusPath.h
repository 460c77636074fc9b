#pragma once

#include "board/BoardSpace.h"
#include "core/data/OrderedMap.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class BoardView;
class GameState;

/// The way that a bonus was earned, as the places of its carriages on the board. The rules name cities in
/// their sanitised form, here called nodes.
class EndGameBonusPath {
public:
    PlayerIdType PlayerId;
    std::vector<Route> RoutesUsed;

    static std::string FormatCityId(std::string_view cityId) {
        return RouteData::GetSanitisedNodeName(cityId);
    }

protected:
    struct Leg {
        std::string StartCityId, FinalCityId;
        std::vector<BoardPose> Locators;
    };

    explicit EndGameBonusPath(PlayerIdType seat) : PlayerId(seat) {}

    /// Along the player's own track, which then counts as used. Throws if there is none.
    Leg GetLocatorsBetweenCities(const GameState& state, BoardView& board, const std::string& from,
                                 const std::string& to);
};

/// A player's longest trail, from its first city to its last.
class LongestRoutePath : public EndGameBonusPath {
public:
    LongestRoutePath(const GameState& state, BoardView& board, PlayerIdType seat,
                     const std::vector<std::string>& nodes);

    std::vector<BoardPose> Locators;
    std::string FinalCityId;

    int Length() const { return int(Locators.size()); }
};

/// A run of tracks up to a fork or a dead end.
struct LocatorBranch {
    std::vector<BoardPose> LocatorList;
    std::vector<std::string> CityIds;
    std::vector<LocatorBranch> ConnectedBranches; ///< Those that leave its last city.

    const std::string& StartCityId() const { return CityIds.front(); }
    const std::string& EndCityId() const { return CityIds.back(); }
    int Length() const { return int(LocatorList.size()); }
};

/// A player's largest network, as a tree that grows from its best connected city.
class ExplorerNetwork : public EndGameBonusPath {
public:
    ExplorerNetwork(const GameState& state, BoardView& board, PlayerIdType seat,
                    const std::vector<std::string>& nodes);

    int Size = 0; ///< In cities.
    std::vector<LocatorBranch> Locators;
    std::string StartCityId;
    OrderedMap<std::string, int> CityDistanceFromStart; ///< In carriages.

private:
    void SetLocatorsForNetwork(const GameState& state, BoardView& board);
    std::vector<LocatorBranch> GetConnectedBranches(const GameState& state, BoardView& board,
                                                    const std::string& node);

    OrderedMap<std::string, std::vector<std::string>> NodeConnections;
    std::vector<std::string> NodesVisited;
};

} // namespace Corvanta
