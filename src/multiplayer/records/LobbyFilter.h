#pragma once

#include "core/data/OrderedMap.h"
#include "multiplayer/records/GameSpeed.h"

#include <boost/json/value.hpp>

#include <string>
#include <vector>

namespace Corvanta {

/// A search for public lobbies: the values allowed for members of the room data. An empty list allows
/// everything, and filtering one member twice throws.
struct LobbyFilter {
    OrderedMap<std::string, std::vector<boost::json::value>> Values;

    LobbyFilter& AddCustomFilter(std::string member, std::vector<boost::json::value> allowed);
    LobbyFilter& AddMapFilter(const std::vector<std::string>& mapIds);
    LobbyFilter& AddGameSpeedFilter(const std::vector<GameSpeed>& speeds);
    LobbyFilter& AddPlayerCountFilter(const std::vector<int>& counts);
    LobbyFilter& AddVersionFilter(const std::vector<int>& versions);
};

} // namespace Corvanta
