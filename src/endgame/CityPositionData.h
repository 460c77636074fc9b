#pragma once

#include "engine/Math.h"

#include <string>
#include <vector>

namespace Corvanta {

/// Where a city lies on a map's small picture, from 0 to 1 across it.
struct CityPositionData {
    std::string CityID;
    Vector2 RelativeBoardPosition{};
};

/// The cities of one map, for placing a ticket's two cities on its small picture.
struct CityPositionDataCollection {
    std::string MapId; ///< Matched against a map's `BaseMapId`.
    std::vector<CityPositionData> CityPositionDatas;

    /// Measured from the board itself, so it cannot drift from what the players saw. Throws for an unknown
    /// board.
    static CityPositionDataCollection FromBoard(const std::string& baseMapId);

    /// Null for a city that the map does not have.
    const CityPositionData* Find(std::string_view cityId) const;
};

} // namespace Corvanta
