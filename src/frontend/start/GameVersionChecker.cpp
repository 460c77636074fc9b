#include "frontend/start/GameVersionChecker.h"

#include "app/config/PackagedSettings.h"
#include "app/config/RemoteConfig.h"
#include "app/config/SupportedVersions.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/data/Lists.h"

namespace Corvanta {

bool GameVersionChecker::IsUpdateRequired() const {
    if (ScriptingDefineChecker::IsForceUpdatePopupAllowed())
        return false;
    const auto config = RemoteConfig::Get<SupportedVersions>(RemoteConfig::VERSION_FILE);
    if (!config)
        return false;
    const PlatformVersions* platform = PlatformChecker::IsIos()       ? &config->Ios
                                       : PlatformChecker::IsAndroid() ? &config->Android
                                                                      : nullptr;
    if (!platform)
        return false;
    const Version current = CurrentVersion();
    if (Contains(platform->NonSupportedVersions, current))
        return true;
    return platform->MinRequiredVersion && current < *platform->MinRequiredVersion;
}

Version GameVersionChecker::CurrentVersion() {
    return Version::TryParse(PackagedSettings::Current().Version).value_or(Version{});
}

} // namespace Corvanta
