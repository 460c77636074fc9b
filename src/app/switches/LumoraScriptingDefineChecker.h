/*
 * Forwards each query to the matching field of whatever Edition::Current() returns. Nothing is
 * cached here, so each answer is that of the edition that is current at the moment of the call.
 */
#pragma once

#include "app/switches/Edition.h"

namespace Corvanta {

/// The hub's switches of the running edition.
struct LumoraScriptingDefineChecker {
    static bool IsLumoraConsoleSupportAvailable() {
        return Edition::Current().IsLumoraConsoleSupportAvailable;
    }
    static bool IsSubmissionBuild() { return Edition::Current().IsSubmissionBuild; }
    static bool IsTargetingConsolePlatform() { return Edition::Current().IsTargetingConsolePlatform; }
    static bool IsControllerEnabled() { return Edition::Current().IsControllerEnabled; }
    static bool ArePushNotificationsEnabled() { return Edition::Current().ArePushNotificationsEnabled; }
};

} // namespace Corvanta
