#include "app/config/PackagedSettings.h"

#include "core/data/Json.h"
#include "core/io/Files.h"

#include <cstdlib>

namespace Corvanta {

BOOST_DESCRIBE_STRUCT(PackagedLinks, (),
                      (PrivacyPolicy, Terms, Support, StorePage, AndroidWebStore, IosWebStore, IosAppStore))
BOOST_DESCRIBE_STRUCT(PackagedSettings, (),
                      (ProductName, Identifier, Version, Changelist, HubGame, ServerUrl, AnalyticsKey,
                       PingAddress, Links))

namespace {

std::optional<PackagedSettings> s_Current;

PackagedSettings Load(const Files::Path& file) {
    try {
        return Json::Read<PackagedSettings>(Files::Read(file));
    } catch (const Json::Exception& error) {
        throw std::runtime_error(fmt::format("{0}: {1}", file.string(), error.what()));
    }
}

} // namespace

const PackagedSettings& PackagedSettings::Current() {
    if (!s_Current) {
        s_Current = Load(Files::AssetsFolder() / "settings.json");
        if (const char* key = std::getenv("CORVANTA_ANALYTICS_KEY"); key && *key)
            s_Current->AnalyticsKey = key;
    }
    return *s_Current;
}

void PackagedSettings::SetCurrent(PackagedSettings settings) {
    s_Current = std::move(settings);
}

void PackagedSettings::Reset() {
    s_Current.reset();
}

} // namespace Corvanta
