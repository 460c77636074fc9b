#include "app/installers/CorvantaHubHost.h"

#include "app/config/PackagedSettings.h"
#include "app/config/ServiceAddresses.h"
#include "app/switches/Edition.h"

namespace Corvanta {
namespace {

// There from the program's first moment, before an installer or a test builds any piece of the hub: every
// program that links the game embeds the hub so.
[[maybe_unused]] const bool kIsCorvantaHubHostInstalled = [] {
    IHubHost::Install(std::make_shared<CorvantaHubHost>());
    return true;
}();

} // namespace

HubSwitches CorvantaHubHost::Switches() const {
    return SwitchesOf(Edition::Current());
}

HubSwitches CorvantaHubHost::SwitchesOf(const Edition& edition) {
    return {
        .IsLumoraConsoleSupportAvailable = edition.IsLumoraConsoleSupportAvailable,
        .IsSubmissionBuild = edition.IsSubmissionBuild,
        .IsTargetingConsolePlatform = edition.IsTargetingConsolePlatform,
        .IsControllerEnabled = edition.IsControllerEnabled,
        .ArePushNotificationsEnabled = edition.ArePushNotificationsEnabled,
        .IsAndroid = edition.IsAndroid,
        .IsIos = edition.IsIos,
        .IsMobile = edition.IsMobile,
        .IsConsole = edition.IsConsole,
    };
}

HubGameSettings CorvantaHubHost::GameSettings() const {
    const PackagedSettings& settings = PackagedSettings::Current();
    const PackagedLinks& links = settings.Links;
    return {
        .ProductName = settings.ProductName,
        .Identifier = settings.Identifier,
        .Version = settings.Version,
        .HubGame = settings.HubGame,
        .Links =
            {
                .PrivacyPolicy = links.PrivacyPolicy,
                .Terms = links.Terms,
                .StorePage = links.StorePage,
                .AndroidWebStore = links.AndroidWebStore,
                .IosWebStore = links.IosWebStore,
                .IosAppStore = links.IosAppStore,
            },
    };
}

HubServiceAddresses CorvantaHubHost::ServiceAddresses() const {
    return {
        .ServerUrl = Corvanta::ServiceAddresses::ServerUrl(),
        .Age = Corvanta::ServiceAddresses::Age(),
        .ParentalConsent = Corvanta::ServiceAddresses::ParentalConsent(),
    };
}

} // namespace Corvanta
