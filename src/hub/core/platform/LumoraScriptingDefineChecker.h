#pragma once

#include "hub/core/HubHost.h"

namespace Corvanta::Lumora::Infrastructure {

/// The hub's build switches, as the game that embeds it set them.
struct LumoraScriptingDefineChecker {
    /// Read by nothing: the hub's UI has one root template, in the menus' scene, for every target, and its
    /// views choose their console layout by `IsTargetingConsolePlatform`, so there is no console template
    /// for this switch to allow or refuse.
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
