/*
 * Groups platforms into PC, Xbox and PlayStation families and compares two platforms by family.
 * The pair tests and the cross-play questions all rest on the three private family tests, so a new
 * platform value has to be added there to count as a member.
 */
#include "app/switches/RunningPlatform.h"

namespace Corvanta::Plexor::Values::RuntimePlatformExtensions {
namespace {

using enum RunningPlatform;

// The editor values are not listed, so WindowsEditor and WindowsPlayer do not count as the same
// platform.
bool IsPC(RunningPlatform platform) {
    return platform == OSXPlayer || platform == WindowsPlayer || platform == LinuxPlayer;
}

bool IsXbox(RunningPlatform platform) {
    return platform == XboxOne || platform == GameCoreXboxOne || platform == GameCoreXboxSeries;
}

bool IsPlayStation(RunningPlatform platform) {
    return platform == PS4 || platform == PS5;
}

} // namespace

bool RequiresCrossPlayEnabled(RunningPlatform platform) {
    return IsXbox(platform) || IsPlayStation(platform);
}

bool AreBothPlatformsPC(RunningPlatform a, RunningPlatform b) {
    return IsPC(a) && IsPC(b);
}

bool AreBothPlatformsXbox(RunningPlatform a, RunningPlatform b) {
    return IsXbox(a) && IsXbox(b);
}

bool AreBothPlatformsPlayStation(RunningPlatform a, RunningPlatform b) {
    return IsPlayStation(a) && IsPlayStation(b);
}

bool IsSamePlatformForCrossPlay(RunningPlatform a, RunningPlatform b) {
    // Equality covers platforms outside the families: Switch matches Switch here, while Switch and
    // Android fail all four tests.
    return a == b || AreBothPlatformsPC(a, b) || AreBothPlatformsXbox(a, b) ||
           AreBothPlatformsPlayStation(a, b);
}

} // namespace Corvanta::Plexor::Values::RuntimePlatformExtensions
