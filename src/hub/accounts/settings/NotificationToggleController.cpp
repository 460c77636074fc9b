#include "hub/accounts/settings/NotificationToggleController.h"

#include "core/Log.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/analytics/ILumoraAnalytics.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/screens/HubViewManager.h"

namespace Corvanta::VLW::Hub {

void NotificationToggleController::Setup() {
    IPushNotificationManager* push = m_HubManager.PushNotificationManager();
    m_NotificationToggleHolder.SetNotificationToggle(push && push->HasNotificationPermission());
    if (push)
        push->OnPermissionNotificationChanged.Add(
            this, [this](bool isOn) { m_NotificationToggleHolder.SetNotificationToggle(isOn); });
    Listen();
}

void NotificationToggleController::Dispose() {
    if (IPushNotificationManager* push = m_HubManager.PushNotificationManager())
        push->OnPermissionNotificationChanged.RemoveAll(this);
    if (m_SubscribedToNotificationSettings)
        Log::Info("AccountSettingsController: Dispose: "
                  "m_ProfileUI.m_OnNotificationSettingsChanged.Remove(OnNotificationSettingsChanged)");
    StopListening();
}

void NotificationToggleController::Listen() {
    m_NotificationToggleHolder.OnNotificationSettingsChanged().Add(
        this, &NotificationToggleController::OnNotificationSettingsChanged);
    m_SubscribedToNotificationSettings = true;
}

void NotificationToggleController::StopListening() {
    m_NotificationToggleHolder.OnNotificationSettingsChanged().Remove(
        this, &NotificationToggleController::OnNotificationSettingsChanged);
    m_SubscribedToNotificationSettings = false;
}

void NotificationToggleController::OnNotificationSettingsChanged(bool isOn) {
    Log::Info(fmt::format("OnNotificationSettingsChanged: {0}", isOn));
    PlayHubSfx(&m_HubManager, isOn ? "Hub_Toggle_On" : "Hub_Toggle_Off");
    IPushNotificationManager* push = m_HubManager.PushNotificationManager();
    const IHubProfileManager* profiles = m_HubManager.HubProfileManager();
    if (!push || !profiles || !profiles->PlayerProfile())
        return;
    const auto onAnswer = [this, alive = Weak(this)](bool hasPermission) {
        if (alive)
            OnPermissionAnswered(hasPermission);
    };
    if (isOn)
        push->RequestPermission(onAnswer);
    else
        push->RevokePermission(onAnswer);
}

// The switch shows what the device allows now, which need not be what the player asked for.
void NotificationToggleController::OnPermissionAnswered(bool hasPermission) {
    if (m_SubscribedToNotificationSettings) {
        Log::Info(
            "AccountSettingsController.OnNotificationSettingsChanged.Remove(OnNotificationSettingsChanged)");
        StopListening();
    }
    m_NotificationToggleHolder.SetNotificationToggle(hasPermission);
    if (!m_SubscribedToNotificationSettings) {
        Log::Info(
            "AccountSettingsController.OnNotificationSettingsChanged.Add(OnNotificationSettingsChanged)");
        Listen();
    }
    UpdateOptIn(hasPermission);
}

// The opt-in is sent on a copy: the held profile takes it only once the server has, so a failed update
// leaves it as the server knows it, and the next answer of the device sends it again.
Task<> NotificationToggleController::UpdateOptIn(bool hasPermission) {
    IHubProfileManager* profiles = m_HubManager.HubProfileManager();
    const HubPlayerProfile* held = profiles ? profiles->PlayerProfile() : nullptr;
    if (!held || held->PushNotificationsOptIn == hasPermission)
        co_return;
    if (ILumoraAnalytics* analytics = m_HubManager.LumoraAnalytics())
        analytics->NotificationPermissionRequestOutcome(hasPermission);
    HubPlayerProfile profile = *held;
    profile.PushNotificationsOptIn = hasPermission;
    try {
        co_await profiles->UpdateProfile(profile, false);
    } catch (const HubErrorException& error) {
        OnProfileUpdateError(error.HubError);
    }
}

void NotificationToggleController::OnProfileUpdateError(const HubError& error) {
    Log::Info("NotificationToggleController: the opt-in was not saved: " + error.ErrorMessage);
    if (HubViewManager* view = m_HubManager.ViewManager())
        view->PushState(HubViewStateType::HubError);
}

} // namespace Corvanta::VLW::Hub
