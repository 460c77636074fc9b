#pragma once

#include "hub/core/ILumoraPlatformIconProvider.h"
#include "hub/core/values/Social.h"

#include <vector>

/// Who may play with whom across platforms, and which mark a friend's platform gets. Two platforms of one
/// family (the desktops, the Xboxes, the PlayStations) count as one; the consoles that require cross-play
/// only meet other platforms when their player has switched it on.
namespace Corvanta::VLW::Hub {

namespace CrossPlayUtils {
bool CanPlayCrossPlatform(DevicePlatform platform, bool crossPlayEnabled);
bool CanPlayCrossPlatformWithOtherPlayer(DevicePlatform clientPlatform, bool clientCrossPlayEnabled,
                                         DevicePlatform otherPlatform, bool otherCrossPlayEnabled);
/// Exact platform values here, not families: a PS4 and a PS5 player need one of them to allow cross-play.
/// False for nobody.
bool CanAllPlayersPlayTogether(const std::vector<FriendOnlineStatus>* players);
bool CanJoinGameInvite(DevicePlatform currentPlatform, bool clientCrossPlayEnabled,
                       const BaseGameInvite& invite);
} // namespace CrossPlayUtils

namespace PlatformIconUtils {
/// Generic when either platform is unknown.
PlatformIcon GetPlatformIcon(DevicePlatform clientPlatform, DevicePlatform friendPlatform);
} // namespace PlatformIconUtils

} // namespace Corvanta::VLW::Hub
