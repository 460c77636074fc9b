#pragma once

#include "core/Event.h"
#include "core/Tracked.h"
#include "core/data/OrderedMap.h"

#include <functional>
#include <optional>
#include <string>

namespace Corvanta::VLW::Hub {

class HubViewManager;
class HubPushNotificationPopupUI;

/// Push notifications: the permission, the device's token and the notification that opened the app. Those
/// who hold it may outlive it, at the end of a run.
class IPushNotificationManager : public Tracked {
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
    virtual void RevokePermission(PermissionCallback onComplete) = 0;
    /// Null when no notification opened the app.
    virtual const Route* PushNotificationData() const = 0;
    /// None before the device has one.
    virtual std::optional<std::string> PushNotificationToken() const = 0;
};

/// What the hub's managers share: the ask and revoke popups, and asking by itself at most once per
/// installation, on a phone. The two popups are a view of their own, made with the hub's UI, so that
/// asking never closes another of the hub's popups.
class BasePushNotificationManager : public IPushNotificationManager {
public:
    static constexpr std::string_view AutoPushNotificationRequestAskedKey = "AUTO_PUSH_REQUEST";
    static constexpr std::string_view PushNotificationDataKey = "PushNotificationData";

    void InitialiseUI(HubViewManager& hubViewManager) override;
    void ClearUI() override;
    void RequestPermission(PermissionCallback onComplete) override;
    void AutoRequestPermission(PermissionCallback onComplete) override;
    void RevokePermission(PermissionCallback onComplete) override;
    const Route* PushNotificationData() const override {
        return m_PushNotificationData ? &*m_PushNotificationData : nullptr;
    }
    std::optional<std::string> PushNotificationToken() const override { return m_Token; }
    /// The view of the two popups; none while there is no hub UI.
    HubPushNotificationPopupUI* PopupUI() const { return m_HubPushNotificationPopupUI.Get(); }

protected:
    virtual void OnPopupRequestConfirmed(PermissionCallback onComplete) = 0;
    virtual void OnPopupRequestCancelled(PermissionCallback onComplete) = 0;
    virtual void OnPopupRevokeConfirmed(PermissionCallback onComplete) = 0;
    virtual void OnPopupRevokeCancelled(PermissionCallback onComplete) = 0;

    void SetToken(std::optional<std::string> token);
    void Complete(const PermissionCallback& onComplete) const {
        Invoke(onComplete, HasNotificationPermission());
    }

    std::optional<Route> m_PushNotificationData;

private:
    void ShowRequestPermissionPopup(PermissionCallback onComplete);
    void OpenPopup(HubPushNotificationPopupUI& popup, std::string name, std::string title, std::string body,
                   std::string confirm, std::string cancel, Action onConfirm, Action onCancel);

    /// Goes with the hub's UI, which may be destroyed before it is cleared.
    Weak<HubPushNotificationPopupUI> m_HubPushNotificationPopupUI;
    std::optional<std::string> m_Token;
};

/// A device without a push service: the permission lives in memory and no notification ever arrives.
/// Started, it takes the permission as given and the token "EDITOR".
class NullPushNotificationManager : public BasePushNotificationManager {
public:
    void Initialise() override;
    bool HasNotificationPermission() const override { return m_HasPermission; }

protected:
    void OnPopupRequestConfirmed(PermissionCallback onComplete) override;
    void OnPopupRequestCancelled(PermissionCallback onComplete) override;
    void OnPopupRevokeConfirmed(PermissionCallback onComplete) override;
    void OnPopupRevokeCancelled(PermissionCallback onComplete) override;

private:
    void SetPermission(bool hasPermission, std::string_view outcome, const PermissionCallback& onComplete);

    bool m_HasPermission = false;
};

/// The data that a notification carries, so that opening it enters the hub as a link would.
namespace PushNotificationArgumentBuilder {
using Route = IPushNotificationManager::Route;
Route FromGameInvite(const std::string& gameInviteJson);
Route OpenFriendRequests();
Route JoinChatChannel(std::string chatChannelId);
Route AddFriend(std::string friendCode);
Route OpenLumoraSocial();
Route OpenLumoraProfile();
} // namespace PushNotificationArgumentBuilder

} // namespace Corvanta::VLW::Hub
