#pragma once

#include "core/Tracked.h"
#include "core/async/Task.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/HubError.h"

namespace Corvanta::VLW::Hub {

class HubManager;

/// A view with a push-notification switch.
class INotificationToggleHolder {
public:
    virtual ~INotificationToggleHolder() = default;
    /// The switch's new state, when the player moved it.
    virtual Event<bool>& OnNotificationSettingsChanged() = 0;
    /// Moves the switch without counting as the player's move.
    virtual void SetNotificationToggle(bool isOn) = 0;
};

class INotificationToggleController {
public:
    virtual ~INotificationToggleController() = default;
    virtual void Setup() = 0;
};

/// Binds a push-notification switch to the device's permission and to the profile's opt-in: the player's
/// move asks the device, the switch shows what the device then allows, and the profile is told only when
/// its flag changes. While the controller itself moves the switch it does not listen to it.
class NotificationToggleController : public INotificationToggleController, public TaskOwner {
public:
    NotificationToggleController(HubManager& hubManager, INotificationToggleHolder& holder)
        : m_HubManager(hubManager), m_NotificationToggleHolder(holder) {}
    ~NotificationToggleController() override { Dispose(); }

    void Setup() override;
    void Dispose();
    void OnProfileUpdateError(const HubError& error);

private:
    void OnNotificationSettingsChanged(bool isOn);
    void OnPermissionAnswered(bool hasPermission);
    Task<> UpdateOptIn(bool hasPermission);
    void Listen();
    void StopListening();

    HubManager& m_HubManager;
    INotificationToggleHolder& m_NotificationToggleHolder;
    bool m_SubscribedToNotificationSettings = false;
};

} // namespace Corvanta::VLW::Hub
