#pragma once

#include "rules/content/map/MapData.h"

#include <optional>

namespace Corvanta {

/// One map of the map carousel: a base map, whose variants hang under it, or one of those variants.
struct SelectMapCellData {
    SelectMapCellData(int index, const MapRawData& map, bool correctPlayerCount)
        : Index(index), MapRawData(map), CorrectPlayerCount(correctPlayerCount) {}

    int Index = 0;
    Corvanta::MapRawData MapRawData;
    std::vector<SelectMapCellData> Expansions; ///< In the order of their buttons.
    bool CorrectPlayerCount = true;            ///< The lobby's players fit the map.
    bool ShowSimplifiedMap = true;

    bool AvailableToPlay() const { return CorrectPlayerCount; }
    std::optional<std::string> GetUnavailableLocKey() const;
    bool IsExpansion() const { return MapRawData.BaseMapId != MapRawData.UniqueId; }
    std::string GetMapSpriteName() const;
};

} // namespace Corvanta
