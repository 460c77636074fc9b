#pragma once

#include "core/time/DateTime.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// In the namespace of the maker's app table, which it answers for.
namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider {

struct VellowayAppInfo;

/// Whether another of the maker's applications is on this device, and opening it.
class IInstalledAppsProvider {
public:
    virtual ~IInstalledAppsProvider() = default;

    /// Both are false for no app.
    virtual bool IsAppInstalled(const VellowayAppInfo* appInfo) = 0;
    virtual bool TryOpenApp(const VellowayAppInfo* appInfo) = 0;
};

/// The device's side of it.
class IInstalledAppProviderBridge {
public:
    virtual ~IInstalledAppProviderBridge() = default;

    virtual bool IsAppInstalled(const VellowayAppInfo& appInfo) = 0;
    virtual bool TryOpenApp(const VellowayAppInfo& appInfo) = 0;
};

/// The bridge of the devices that cannot look: nothing is installed, and opening an app opens its page in
/// the store.
class NullInstalledAppProviderBridge : public IInstalledAppProviderBridge {
public:
    bool IsAppInstalled(const VellowayAppInfo&) override { return false; }
    bool TryOpenApp(const VellowayAppInfo& appInfo) override;
};

/// One installed package, as the Android plugin reports it. Its times are read from whole seconds since
/// 1970, and saturate at both ends.
struct AndroidInstalledApp {
    DateTime FirstInstallTime, LastUpdateTime;
    std::string PackageName, VersionName;
    int VersionCode = 0;

    /// The members' names are matched whatever their case. Throws `Json::Exception` for what is no such
    /// object.
    static AndroidInstalledApp FromJsonText(std::string_view text);
};

/// The hub's Android plugin, class "com.Velloway.LumoraPlugin.InstalledAppProvider". There is no Android
/// runtime here, so the game's own plugin does nothing.
class IInstalledAppPlugin {
public:
    virtual ~IInstalledAppPlugin() = default;

    /// One JSON text for each package.
    virtual std::vector<std::string> GetInstalledPackages() = 0;
    virtual bool TryOpenAppViaPackageName(const std::string& packageName) = 0;
};

class NullInstalledAppPlugin : public IInstalledAppPlugin {
public:
    std::vector<std::string> GetInstalledPackages() override { return {}; }
    bool TryOpenAppViaPackageName(const std::string&) override { return false; }
};

/// Asks the plugin for the installed packages once, when it is made: an app installed later is seen on
/// the next run.
class Android_InstalledAppProvider : public IInstalledAppProviderBridge {
public:
    explicit Android_InstalledAppProvider(std::unique_ptr<IInstalledAppPlugin> plugin);

    bool IsAppInstalled(const VellowayAppInfo& appInfo) override;
    bool TryOpenApp(const VellowayAppInfo& appInfo) override;

private:
    std::unique_ptr<IInstalledAppPlugin> m_Plugin;
    std::vector<std::string> m_PackageNames;
};

/// The Android bridge on Android, the null bridge elsewhere.
class InstalledAppsProvider : public IInstalledAppsProvider {
public:
    InstalledAppsProvider();
    /// With a bridge of the caller's.
    static std::unique_ptr<InstalledAppsProvider>
    WithBridge(std::unique_ptr<IInstalledAppProviderBridge> bridge);

    bool IsAppInstalled(const VellowayAppInfo* appInfo) override;
    bool TryOpenApp(const VellowayAppInfo* appInfo) override;

private:
    struct FromBridge {};
    InstalledAppsProvider(FromBridge, std::unique_ptr<IInstalledAppProviderBridge> bridge);

    std::unique_ptr<IInstalledAppProviderBridge> m_NativeBridge;
};

} // namespace Corvanta::Lumora::Infrastructure::InstalledAppsProvider

namespace Corvanta::Lumora::Infrastructure {
using InstalledAppsProvider::IInstalledAppsProvider;
}
