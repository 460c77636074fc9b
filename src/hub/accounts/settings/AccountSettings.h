#pragma once

#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/accounts/settings/NotificationToggleController.h"
#include "hub/accounts/signin/SignInUIBase.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/screens/HubViewState.h"

#include <memory>

namespace Corvanta::VLW::Hub {

/// The account's settings: a new password, a code from another device, sign out and deletion. Its template
/// binds "Panel", "BackButton", "AccountDescription", "ChangePasswordButton", "EnterRemoteLoginCodeButton",
/// "LogoutButton",
/// "DeleteAccountButton", "LanguageOptions", and "NotificationGroup" with "NotificationToggle", shown only
/// where the hub has push notifications.
class AccountSettingsUI : public SignInUIBase, public INotificationToggleHolder {
public:
    Event<> OnBackButton{"IAccountSettingsUI.OnBackButton"};
    Event<> OnChangePasswordButtonPressed{"IAccountSettingsUI.OnChangePasswordButtonPressed"};
    Event<> OnDeleteAccountButtonPressed{"IAccountSettingsUI.OnDeleteAccountButtonPressed"};
    Event<> OnEnterRemoteLoginCodeButtonPressed{"IAccountSettingsUI.OnEnterRemoteLoginCodeButtonPressed"};
    Event<> OnLogoutButtonPressed{"IAccountSettingsUI.OnLogoutButtonPressed"};

    void SetEmail(std::string_view email);
    /// Speaks of a password only where the account has one, and offers to set one where it has none.
    void ShowPassword(bool hasPassword);
    void ShowRemoteLoginCodeButton(bool isShow);
    void ShowLanguageSelectOptions(bool isShow);
    Event<bool>& OnNotificationSettingsChanged() override { return m_OnNotificationSettingsChanged; }
    void SetNotificationToggle(bool isOn) override;
    void Dispose() override;

protected:
    void OnCreated() override;

private:
    Event<bool> m_OnNotificationSettingsChanged{"INotificationToggleHolder.OnNotificationSettingsChanged"};
    bool m_IsSettingToggle = false;
};

/// Pushed from the profile. The languages are offered only in the hub's own app, where the game has no
/// settings of its own.
class AccountSettings : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::AccountSettings;
    HubViewStateType StateType() const override { return kType; }

    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

private:
    struct Handler;
    static const Handler kHandlers[];

    void OnChangePasswordButtonPressed();
    void OnEnterRemoteLoginCodeButtonPressed();
    void OnLogoutButtonPressed();
    void OnDeleteAccountButtonPressed();
    /// Asks the service whether the address signs in by a password too: a code account, a child's for one,
    /// has none to change.
    Task<> ShowWhetherThereIsAPassword(std::string email);

    AccountSettingsUI* m_AccountSettingsUI = nullptr;
    /// As the service last said; until then the account is taken to have one.
    bool m_HasPassword = true;
    std::unique_ptr<ILogoutButtonController> m_LogoutButtonController;
    /// Left empty here: no screen of the hub sets one up.
    std::unique_ptr<INotificationToggleController> m_NotificationToggleController;
};

} // namespace Corvanta::VLW::Hub
