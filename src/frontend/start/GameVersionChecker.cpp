#include "frontend/start/GameVersionChecker.h"

#include "app/config/PackagedSettings.h"
#include "app/config/RemoteConfig.h"
#include "app/config/SupportedVersionConfig.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/data/Lists.h"

namespace Corvanta {

bool GameVersionChecker::IsUpdateRequired() const {
    if (ScriptingDefineChecker::IsForceUpdatePopupAllowed())
        return false;
    const auto config = RemoteConfig::Get<SupportedVersionConfig>(RemoteConfig::VERSION_FILE);
    return config && IsUpdateRequired(*config, CurrentVersion());
}

bool GameVersionChecker::IsUpdateRequired(const SupportedVersionConfig& config,
                                          const std::optional<Version>& current) {
    const PlatformSupportedVersionConfig* platform = PlatformChecker::IsIos()       ? &config.Ios
                                                     : PlatformChecker::IsAndroid() ? &config.Android
                                                                                    : nullptr;
    if (!platform)
        return false;
    if (!current) {
        Log::Warning("GameVersionChecker: This build's version cannot be read, so no update is asked for");
        return false;
    }
    if (Contains(platform->NonSupportedVersions, *current))
        return true;
    return platform->MinRequiredVersion && *current < *platform->MinRequiredVersion;
}

std::optional<Version> GameVersionChecker::CurrentVersion() {
    return Version::TryParse(PackagedSettings::Current().Version);
}

} // namespace Corvanta
