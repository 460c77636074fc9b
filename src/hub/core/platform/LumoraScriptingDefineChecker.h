#pragma once

#include "hub/core/HubHost.h"

namespace Corvanta::Lumora::Infrastructure {

/// The hub's build switches, as the game that embeds it set them.
struct LumoraScriptingDefineChecker {
    static bool IsLumoraConsoleSupportAvailable() {
        return HubSwitches::Current().IsLumoraConsoleSupportAvailable;
    }
    static bool IsSubmissionBuild() { return HubSwitches::Current().IsSubmissionBuild; }
    static bool IsTargetingConsolePlatform() { return HubSwitches::Current().IsTargetingConsolePlatform; }
    static bool IsControllerEnabled() { return HubSwitches::Current().IsControllerEnabled; }
    static bool ArePushNotificationsEnabled() { return HubSwitches::Current().ArePushNotificationsEnabled; }
};

} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta {
using Lumora::Infrastructure::LumoraScriptingDefineChecker;
}
