#pragma once

#include "core/data/JsonFwd.h"
#include "hub/core/values/VellowayHubGame.h"

namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider {

/// One of the maker's applications, and the links that lead to it. An empty text is "none".
struct VellowayAppInfo {
    VellowayHubGame Game = VellowayHubGame::Unknown; ///< `Unknown` for one that is not on the hub.
    std::string AppName;
    std::string WebStoreUrl; ///< Its path on the maker's store page.
    std::string RawAppScheme;
    std::string AndroidIdentifier, AppleIdentifier, StandaloneIdentifier;
    std::string IOSStoreId, GoogleWebClientId, FacebookAppId;

    static const std::vector<VellowayAppInfo>& AllApps();

    // Both are null if there is no such row.
    static const VellowayAppInfo* GetForGame(VellowayHubGame game);
    static const VellowayAppInfo* CurrentApp();

    // These follow the running platform.
    const std::string& Identifier() const;
    std::string GetAppStoreUrl() const;

    const std::string& AndroidStoreId() const { return AndroidIdentifier; }
    std::string AndroidAppStoreURL() const { return "market://details?id=" + AndroidIdentifier; }
    std::string AndroidWebStoreURL() const;
    std::string IOSAppStoreURL() const;
    std::string IOSWebStoreUrl() const;
    std::string GenericWebStoreURL() const;

    std::string AppScheme() const { return RawAppScheme.empty() ? "" : RawAppScheme + "://"; }

    /// The link that opens the application and hands it `argument`, unless that is null.
    std::string GenerateAppSchemePayload(const Json::Value& argument) const;

    std::string ToString() const { return AppName; }
};

} // namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider

namespace Corvanta {
using Lumora::Infrastructure::InstalledAppsProvider::VellowayAppInfo;
}
