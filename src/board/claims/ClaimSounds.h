#pragma once

#include "rules/content/map/RouteData.h"

#include <optional>

namespace Corvanta {

enum class RouteLengthType { Short, Medium, Long };

struct ExtraTrainTravelSfxData {
    std::string m_SfxName;
    float m_Delay = 0; ///< From the start of the placing.
};

/// Which sounds go with the claim of a track.
namespace ClaimSounds {

RouteLengthType GetRouteLength(SpecialTrackType kind, int length);
std::string GetTrainPlacementSfx(const RouteRawData& row, RouteTrackType track);
/// Only ferries and tunnels have one.
std::optional<ExtraTrainTravelSfxData> GetExtraTrainTravelSfx(SpecialTrackType kind, int length);

} // namespace ClaimSounds

} // namespace Corvanta
