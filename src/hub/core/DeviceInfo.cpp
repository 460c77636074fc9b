#include "hub/core/DeviceInfo.h"

#include "hub/core/HubHost.h"
#include "ui/platforms/Platform.h"

namespace Corvanta::VLW::Hub::DeviceInfo {

DevicePlatform GetDevicePlatform() {
    switch (Platform::Running()) {
    case RunningPlatform::LinuxEditor: return DevicePlatform::Editor;
    case RunningPlatform::LinuxPlayer: return DevicePlatform::Linux_Standalone;
    case RunningPlatform::Android: return DevicePlatform::Android;
    case RunningPlatform::IPhonePlayer: return DevicePlatform::iOS;
    case RunningPlatform::Switch: return DevicePlatform::Switch;
    case RunningPlatform::PS4: return DevicePlatform::PS4;
    case RunningPlatform::PS5: return DevicePlatform::PS5;
    case RunningPlatform::GameCoreXboxSeries: return DevicePlatform::XboxSeriesX;
    default: return DevicePlatform::Unknown;
    }
}

bool IsCurrentDeviceConsole() {
    return HubSwitches::Current().IsConsole;
}

bool IsCurrentDeviceMobile() {
    return HubSwitches::Current().IsMobile;
}

} // namespace Corvanta::VLW::Hub::DeviceInfo
