/*
 * Picks the sounds of a claim from the track's kind and length. Both lookups go through
 * GetRouteLength, whose result also serves as the index into the name and delay tables, so
 * RouteLengthType must keep their order.
 */
#include "board/claims/ClaimSounds.h"

namespace Corvanta {
namespace {

constexpr std::string_view kLengthNames[] = {"Short", "Medium", "Long"};
constexpr float kFerryDelays[] = {1, 0.75f, 0.5f}, kTunnelDelays[] = {2, 1.5f, 1};

bool IsCrossing(SpecialTrackType kind) {
    return kind == SpecialTrackType::Ferry || kind == SpecialTrackType::Tunnel;
}

} // namespace

RouteLengthType ClaimSounds::GetRouteLength(SpecialTrackType kind, int length) {
    const bool isPlain = kind == SpecialTrackType::Normal || kind == SpecialTrackType::Normal_NoLoco;
    // Plain tracks are Medium at 4 and 5 and Long from 6; ferries and tunnels are Medium from 4 to
    // 6 and Long from 7. Other kinds are Short at any length.
    if (length < 4 || !(isPlain || IsCrossing(kind)))
        return RouteLengthType::Short;
    return length < (isPlain ? 6 : 7) ? RouteLengthType::Medium : RouteLengthType::Long;
}

std::string ClaimSounds::GetTrainPlacementSfx(const RouteRawData& row, RouteTrackType track) {
    if (row.TrackType == SpecialTrackType::MountainRoute && row.GetDiscardCount(track) > 0)
        return "SFX_MountainRouteClaim";
    if (row.RouteId == "lindrow_murrowgate")
        return "SFX_MurrowgateLindrowClaim";
    return fmt::format("SFX_ClaimRoute{0}",
                       kLengthNames[int(GetRouteLength(row.TrackType, row.TrackLength))]);
}

std::optional<ExtraTrainTravelSfxData> ClaimSounds::GetExtraTrainTravelSfx(SpecialTrackType kind,
                                                                           int length) {
    if (!IsCrossing(kind))
        return std::nullopt;
    const int size = int(GetRouteLength(kind, length));
    // A ferry of length 5 is Medium and gets a delay of 0.75, a tunnel of that length 1.5.
    return ExtraTrainTravelSfxData{fmt::format("SFX_Claim{0}Route{1}", kLengthNames[size], kind),
                                   (kind == SpecialTrackType::Ferry ? kFerryDelays : kTunnelDelays)[size]};
}

} // namespace Corvanta
