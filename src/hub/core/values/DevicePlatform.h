#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(DevicePlatform, Unknown, Editor, Android, iOS, Windows_Standalone, MacOS_Standalone,
                        Linux_Standalone, SkyTV, Switch, PS4, PS5, XboxSeriesX, XboxOne)

namespace DevicePlatformExtensions {

/// Desktops count as one platform, and so do the generations of a console.
bool IsSamePlatform(DevicePlatform lhs, DevicePlatform rhs);
bool RequiresCrossPlayEnabled(DevicePlatform platform);

} // namespace DevicePlatformExtensions

} // namespace Corvanta
