#include "endgame/CityPositionData.h"

#include "rules/content/BoardGeometry.h"

#include <algorithm>

namespace Corvanta {

CityPositionDataCollection CityPositionDataCollection::FromBoard(const std::string& baseMapId) {
    const BoardGeometry board = BoardGeometry::Load(baseMapId);
    CityPositionDataCollection collection{baseMapId, {}};
    for (const BoardCity& city : board.Cities) {
        const BoardPoint position = board.GetRelativePosition(city.Name);
        collection.CityPositionDatas.push_back({city.Name, {position.X, position.Z}});
    }
    return collection;
}

const CityPositionData* CityPositionDataCollection::Find(std::string_view cityId) const {
    const auto found = std::ranges::find(CityPositionDatas, cityId, &CityPositionData::CityID);
    return found == CityPositionDatas.end() ? nullptr : &*found;
}

} // namespace Corvanta
