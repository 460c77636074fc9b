/*
 * Tells whether another app is on the device and opens it, through a bridge chosen once at
 * construction. The outer provider answers false for a null app before the bridge is reached. The
 * Android bridge fills a list of package names when it is made, answers from that list and asks
 * the plugin to open only what is in it.
 */
#include "hub/core/platform/InstalledAppsProvider.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "engine/system/Application.h"
#include "hub/core/HubHost.h"
#include "hub/core/apps/VellowayAppInfo.h"

#include <algorithm>

namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider {
namespace {

// The first match wins when two names differ only in case. The pointer leads into `object` and is
// valid only as long as that is.
const Json::Value* Member(const Json::Object& object, std::string_view name) {
    for (const auto& member : object)
        if (Strings::EqualsIgnoreCase(member.key(), name))
            return &member.value();
    return nullptr;
}

DateTime FromUnixSeconds(int64_t seconds) {
    // Clamped before the addition, so the sum cannot pass the latest `DateTime`; a negative count
    // such as -5 gives the epoch itself.
    const int64_t latest = int64_t((DateTime::Max() - DateTime::UnixEpoch()).TotalSeconds());
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(double(std::clamp<int64_t>(seconds, 0, latest)));
}

} // namespace

bool NullInstalledAppProviderBridge::TryOpenApp(const VellowayAppInfo& appInfo) {
    // The true that follows means the store page was requested, not that an app opened.
    Application::OpenUrl(appInfo.GenericWebStoreURL());
    return true;
}

AndroidInstalledApp AndroidInstalledApp::FromJsonText(std::string_view text) {
    const Json::Value value = Json::Parse(text);
    if (!value.is_object())
        throw Json::Exception("An installed app is an object");
    const Json::Object& object = value.get_object();
    // A missing member and an explicit null both give the fallback. `T` comes from the fallback's
    // type, so the times need `int64_t(0)`: a plain 0 would read them as `int`.
    const auto read = [&]<typename T>(std::string_view name, T fallback) {
        const Json::Value* member = Member(object, name);
        return member && !member->is_null() ? Json::FromValue<T>(*member) : fallback;
    };
    return {.FirstInstallTime = FromUnixSeconds(read("firstInstallTime", int64_t(0))),
            .LastUpdateTime = FromUnixSeconds(read("lastUpdateTime", int64_t(0))),
            .PackageName = read("packageName", std::string()),
            .VersionName = read("versionName", std::string()),
            .VersionCode = read("versionCode", 0)};
}

Android_InstalledAppProvider::Android_InstalledAppProvider(std::unique_ptr<IInstalledAppPlugin> plugin)
    : m_Plugin(std::move(plugin)) {
    // An entry that `FromJsonText` rejects throws out of the constructor and is not skipped.
    for (const std::string& package : m_Plugin->GetInstalledPackages())
        m_PackageNames.push_back(AndroidInstalledApp::FromJsonText(package).PackageName);
}

bool Android_InstalledAppProvider::IsAppInstalled(const VellowayAppInfo& appInfo) {
    const bool isInstalled = std::ranges::find(m_PackageNames, appInfo.Identifier()) != m_PackageNames.end();
    Log::Info(fmt::format("Android_InstalledAppProvider: IsAppInstalled: [{0}] [{1}]", appInfo.Identifier(),
                          isInstalled));
    return isInstalled;
}

bool Android_InstalledAppProvider::TryOpenApp(const VellowayAppInfo& appInfo) {
    // An app not in the list is refused without asking the plugin, and no store page opens, unlike
    // with the null bridge.
    if (!IsAppInstalled(appInfo))
        return false;
    const bool isOpened = m_Plugin->TryOpenAppViaPackageName(appInfo.Identifier());
    Log::Info(
        fmt::format("Android_InstalledAppProvider: TryOpenApp: [{0}] [{1}]", appInfo.Identifier(), isOpened));
    return isOpened;
}

// The first branch names the interface pointer explicitly, since the two bridge types have no
// common type of their own.
InstalledAppsProvider::InstalledAppsProvider()
    : m_NativeBridge(HubSwitches::Current().IsAndroid ? std::unique_ptr<IInstalledAppProviderBridge>(
                                                            std::make_unique<Android_InstalledAppProvider>(
                                                                std::make_unique<NullInstalledAppPlugin>()))
                                                      : std::make_unique<NullInstalledAppProviderBridge>()) {}

InstalledAppsProvider::InstalledAppsProvider(FromBridge, std::unique_ptr<IInstalledAppProviderBridge> bridge)
    : m_NativeBridge(std::move(bridge)) {}

std::unique_ptr<InstalledAppsProvider>
InstalledAppsProvider::WithBridge(std::unique_ptr<IInstalledAppProviderBridge> bridge) {
    // `make_unique` cannot reach the private constructor. The bridge must not be null, as later
    // calls use it unchecked.
    return std::unique_ptr<InstalledAppsProvider>(new InstalledAppsProvider(FromBridge{}, std::move(bridge)));
}

bool InstalledAppsProvider::IsAppInstalled(const VellowayAppInfo* appInfo) {
    return appInfo && m_NativeBridge->IsAppInstalled(*appInfo);
}

bool InstalledAppsProvider::TryOpenApp(const VellowayAppInfo* appInfo) {
    return appInfo && m_NativeBridge->TryOpenApp(*appInfo);
}

} // namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider
