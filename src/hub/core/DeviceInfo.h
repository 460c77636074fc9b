#pragma once

#include "hub/core/values/DevicePlatform.h"

/// The running edition in the hub's terms.
namespace Corvanta::VLW::Hub::DeviceInfo {

DevicePlatform GetDevicePlatform();
bool IsCurrentDeviceConsole();
bool IsCurrentDeviceMobile();

} // namespace Corvanta::VLW::Hub::DeviceInfo
