#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

/// Travels as its number inside records, and as its name in a request's header.
enum class RunningPlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
    PS4 = 25,
    XboxOne = 27,
    Switch = 32,
    GameCoreXboxSeries = 36,
    GameCoreXboxOne = 37,
    PS5 = 38,
};
BOOST_DESCRIBE_ENUM(RunningPlatform, OSXEditor, OSXPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer,
                    Android, LinuxPlayer, LinuxEditor, WebGLPlayer, PS4, XboxOne, Switch, GameCoreXboxSeries,
                    GameCoreXboxOne, PS5)

namespace Plexor::Values::RuntimePlatformExtensions {

/// Whether a player there must consent before meeting players of other platforms.
bool RequiresCrossPlayEnabled(RunningPlatform platform);

bool AreBothPlatformsPC(RunningPlatform a, RunningPlatform b);
bool AreBothPlatformsXbox(RunningPlatform a, RunningPlatform b);
bool AreBothPlatformsPlayStation(RunningPlatform a, RunningPlatform b);
bool IsSamePlatformForCrossPlay(RunningPlatform a, RunningPlatform b);

} // namespace Plexor::Values::RuntimePlatformExtensions

} // namespace Corvanta
