#pragma once

#include "core/Event.h"
#include "core/data/OrderedMap.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvanta::VLW::Hub {

class HubViewManager;

/// Push notifications: the permission, the device's token and the notification that opened the app.
class IPushNotificationManager {
public:
    using PermissionCallback = std::function<void(bool hasPermission)>;
    using Route = OrderedMap<std::string, std::string>;

    virtual ~IPushNotificationManager() = default;

    Corvanta::Event<const Route&> OnPushNotificationOpened;
    /// Raised when the device's push token changes; the profile manager registers it with the account.
    Corvanta::Event<const std::optional<std::string>&> OnPushNotificationTokenChanged;
    /// Raised with the permission when it changes from outside, in the device's settings.
    Corvanta::Event<bool> OnPermissionNotificationChanged;

    virtual void Initialise() = 0;
    virtual void InitialiseUI(HubViewManager& hubViewManager) = 0;
    virtual void ClearUI() = 0;
    virtual bool HasNotificationPermission() const = 0;
    virtual void RequestPermission(PermissionCallback onComplete) = 0;
    virtual void AutoRequestPermission(PermissionCallback onComplete) = 0;
    /// Gives up the permission; a device that cannot says what it still has.
    virtual void RevokePermission(PermissionCallback onComplete) {
        Invoke(onComplete, HasNotificationPermission());
    }
    /// Null when no notification opened the app.
    virtual const Route* PushNotificationData() const = 0;
    /// None before the device has one.
    virtual std::optional<std::string> PushNotificationToken() const { return std::nullopt; }
};

/// A device without push notifications.
// TODO: Ask for the permission and register the token with the push notifications' step.
class NullPushNotificationManager : public IPushNotificationManager {
public:
    void Initialise() override {}
    void InitialiseUI(HubViewManager&) override {}
    void ClearUI() override {}
    bool HasNotificationPermission() const override { return false; }
    void RequestPermission(PermissionCallback onComplete) override { Invoke(onComplete, false); }
    void AutoRequestPermission(PermissionCallback onComplete) override { Invoke(onComplete, false); }
    const Route* PushNotificationData() const override { return nullptr; }
};

} // namespace Corvanta::VLW::Hub
