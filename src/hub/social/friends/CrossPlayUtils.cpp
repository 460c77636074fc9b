/*
 * Decides from platforms and cross-play settings whether players may meet, and picks the icon for
 * a friend's platform. The pair check asks the single-player check once for each side, and the
 * invite check hands the sender's platform and setting to the pair check. Nothing is stored here
 * between calls.
 */
#include "hub/social/friends/CrossPlayUtils.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

using DevicePlatformExtensions::IsSamePlatform;
using DevicePlatformExtensions::RequiresCrossPlayEnabled;

// The setting counts just where the platform requires it: with it off, the answer is false there
// and true elsewhere.
bool CrossPlayUtils::CanPlayCrossPlatform(DevicePlatform platform, bool crossPlayEnabled) {
    return !RequiresCrossPlayEnabled(platform) || crossPlayEnabled;
}

bool CrossPlayUtils::CanPlayCrossPlatformWithOtherPlayer(DevicePlatform clientPlatform,
                                                         bool clientCrossPlayEnabled,
                                                         DevicePlatform otherPlatform,
                                                         bool otherCrossPlayEnabled) {
    // One family plays together whatever the settings say, so this comes before they are looked
    // at.
    if (IsSamePlatform(clientPlatform, otherPlatform))
        return true;
    // Both sides must pass: a platform without the requirement passes with its setting off, but
    // cannot make up for a console that fails.
    return CanPlayCrossPlatform(clientPlatform, clientCrossPlayEnabled) &&
           CanPlayCrossPlatform(otherPlatform, otherCrossPlayEnabled);
}

bool CrossPlayUtils::CanAllPlayersPlayTogether(const std::vector<FriendOnlineStatus>* players) {
    if (!players || players->empty())
        return false;
    const DevicePlatform first = players->front().Platform;
    // A lone player passes here, whatever the platform or setting.
    if (std::ranges::all_of(*players,
                            [&](const FriendOnlineStatus& player) { return player.Platform == first; }))
        return true;
    if (std::ranges::none_of(*players, [](const FriendOnlineStatus& player) {
            return RequiresCrossPlayEnabled(player.Platform);
        }))
        return true;
    return std::ranges::any_of(*players,
                               [](const FriendOnlineStatus& player) { return player.CrossPlayEnabled; });
}

bool CrossPlayUtils::CanJoinGameInvite(DevicePlatform currentPlatform, bool clientCrossPlayEnabled,
                                       const BaseGameInvite& invite) {
    return CanPlayCrossPlatformWithOtherPlayer(currentPlatform, clientCrossPlayEnabled,
                                               invite.PlatformSentFrom, invite.CrossPlayEnabled);
}

PlatformIcon PlatformIconUtils::GetPlatformIcon(DevicePlatform clientPlatform,
                                                DevicePlatform friendPlatform) {
    // Tested first, so that two unknown platforms are not compared as if they were the same.
    if (clientPlatform == DevicePlatform::Unknown || friendPlatform == DevicePlatform::Unknown)
        return PlatformIcon::Generic;
    return IsSamePlatform(clientPlatform, friendPlatform) ? PlatformIcon::SamePlatform
                                                          : PlatformIcon::CrossPlatform;
}

} // namespace Corvanta::VLW::Hub
