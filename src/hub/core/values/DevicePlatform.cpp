#include "hub/core/values/DevicePlatform.h"

namespace Corvanta::DevicePlatformExtensions {
namespace {

using enum DevicePlatform;

DevicePlatform FamilyOf(DevicePlatform platform) {
    switch (platform) {
    case MacOS_Standalone:
    case Linux_Standalone: return Windows_Standalone;
    case PS5: return PS4;
    case XboxSeriesX: return XboxOne;
    default: return platform;
    }
}

} // namespace

bool IsSamePlatform(DevicePlatform lhs, DevicePlatform rhs) {
    return FamilyOf(lhs) == FamilyOf(rhs);
}

bool RequiresCrossPlayEnabled(DevicePlatform platform) {
    return platform < Editor || platform > Switch;
}

} // namespace Corvanta::DevicePlatformExtensions
