/*
 * Shows the account settings and turns presses on them into actions. The view raises an event for
 * each control, and the screen subscribes to those events when it is entered and unsubscribes when
 * it is left. The view itself lasts from OnAwake to OnDestroy, so between visits it is only
 * hidden. The password wording is drawn at once from the last known answer and drawn again if the
 * service replies.
 */
#include "hub/accounts/settings/AccountSettings.h"

#include "core/Log.h"
#include "hub/accounts/login/SignedInEmail.h"
#include "hub/accounts/settings/DeleteAccountFlow.h"
#include "hub/accounts/signin/ForgotPassword.h"
#include "hub/core/HubManager.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(AccountSettingsUI)

void AccountSettingsUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("BackButton", [this] { OnBackButton.Invoke(); });
    UI().SetButtonCallback("ChangePasswordButton", [this] { OnChangePasswordButtonPressed.Invoke(); });
    UI().SetButtonCallback("EnterRemoteLoginCodeButton",
                           [this] { OnEnterRemoteLoginCodeButtonPressed.Invoke(); });
    UI().SetButtonCallback("LogoutButton", [this] { OnLogoutButtonPressed.Invoke(); });
    UI().SetButtonCallback("DeleteAccountButton", [this] { OnDeleteAccountButtonPressed.Invoke(); });
    // Reports only changes made by the player; a change made by SetNotificationToggle is held back
    // by the flag.
    UI().SetToggleCallback("NotificationToggle", [this](bool isOn) {
        if (!m_IsSettingToggle)
            m_OnNotificationSettingsChanged.Invoke(isOn);
    });
    UI().ShowSceneObject("NotificationGroup", LumoraScriptingDefineChecker::ArePushNotificationsEnabled());
}

// The flag is up only around the setter, so a toggle callback raised during that call is not
// passed on as the player's choice.
void AccountSettingsUI::SetNotificationToggle(bool isOn) {
    m_IsSettingToggle = true;
    UI().SetToggleValue("NotificationToggle", isOn);
    m_IsSettingToggle = false;
}

// Signed in by another device's code, this one does not know the address, and shows none.
void AccountSettingsUI::SetEmail(std::string_view email) {
    UI().SetTextField("EmailText", email);
    UI().ShowSceneObject("EmailText", !email.empty());
}

// The description and the button label change together. The button stays in both cases, since it
// leads to the same screen for a first password as for a new one.
void AccountSettingsUI::ShowPassword(bool hasPassword) {
    UI().SetTextLocKey("AccountDescription", hasPassword ? "Lumora/AccountSettings/Account/Description"
                                                         : "Lumora/AccountSettings/Account/CodeOnly");
    UI().SetTextLocKey("ChangePasswordButton", hasPassword ? "Lumora/AccountSettings/ChangePassword"
                                                           : "Lumora/AccountSettings/SetPassword");
}

void AccountSettingsUI::ShowRemoteLoginCodeButton(bool isShow) {
    UI().ShowSceneObject("EnterRemoteLoginCodeButton", isShow);
}

void AccountSettingsUI::ShowLanguageSelectOptions(bool isShow) {
    UI().ShowSceneObject("LanguageOptions", isShow);
}

void AccountSettingsUI::Dispose() {
    OnBackButton.Dispose();
    OnChangePasswordButtonPressed.Dispose();
    OnDeleteAccountButtonPressed.Dispose();
    OnEnterRemoteLoginCodeButtonPressed.Dispose();
    OnLogoutButtonPressed.Dispose();
    m_OnNotificationSettingsChanged.Dispose();
    SignInUIBase::Dispose();
}

/// One event of the view, and what the screen does with it.
struct AccountSettings::Handler {
    // A pointer to a member names the event without naming a view, so one static table serves
    // whichever view instance the screen holds.
    Event<> AccountSettingsUI::* Event;
    void (AccountSettings::*Method)();
};

// OnEnter and OnExit both walk this table, so a row added here is subscribed and removed alike.
// The notification event carries a bool and does not fit the row type, so it has no place here.
const AccountSettings::Handler AccountSettings::kHandlers[] = {
    {&AccountSettingsUI::OnBackButton, &AccountSettings::OnBackButtonPressed},
    {&AccountSettingsUI::OnChangePasswordButtonPressed, &AccountSettings::OnChangePasswordButtonPressed},
    {&AccountSettingsUI::OnDeleteAccountButtonPressed, &AccountSettings::OnDeleteAccountButtonPressed},
    {&AccountSettingsUI::OnEnterRemoteLoginCodeButtonPressed,
     &AccountSettings::OnEnterRemoteLoginCodeButtonPressed},
    {&AccountSettingsUI::OnLogoutButtonPressed, &AccountSettings::OnLogoutButtonPressed},
};

void AccountSettings::OnAwake() {
    HubViewState::OnAwake();
    m_AccountSettingsUI = InstantiateUI<AccountSettingsUI>(false);
}

void AccountSettings::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_AccountSettingsUI)
        return;
    // A game's own profile screen already offers the code from another device, and a game has its own
    // language setting: both belong here only in the hub's own app.
    const bool isHubApp = HubManager::HubGame() == VellowayHubGame::LumoraApp;
    m_AccountSettingsUI->ShowRemoteLoginCodeButton(isHubApp);
    m_AccountSettingsUI->ShowLanguageSelectOptions(isHubApp);
    m_AccountSettingsUI->ShowUI(true);
    m_AccountSettingsUI->SetEmail(SignedInEmail::Get());
    // Uses the answer kept from an earlier visit, if there was one, so the view has its wording
    // before any request completes.
    m_AccountSettingsUI->ShowPassword(m_HasPassword);
    // Without an address there is nothing to ask the service about, and the wording above stays.
    if (!SignedInEmail::Get().empty())
        ShowWhetherThereIsAPassword(SignedInEmail::Get());
    // Made anew on each entry, and before the handlers are added, because the logout handler uses
    // it without a null test.
    m_LogoutButtonController = std::make_unique<LogoutButtonController>(*m_HubManager);
    // Each Add is matched by the Remove in OnExit, so coming back to this screen does not stack a
    // second subscription on the first.
    for (const Handler& handler : kHandlers)
        (m_AccountSettingsUI->*handler.Event).Add(this, handler.Method);
}

// Until the service answers, and if it cannot, the words cover both kinds of account.
Task<> AccountSettings::ShowWhetherThereIsAPassword(std::string email) {
    try {
        // The address is a parameter by value, so the coroutine still owns it after OnEnter has
        // returned.
        const AppChecksEmailStateResult reply = co_await HubAPIManager::AppChecksEmailStateAsync(email);
        // Kept even when the view has gone, because the change-password handler passes it on. The
        // view is tested again after the wait, since OnDestroy may have cleared the pointer in the
        // meantime.
        m_HasPassword = reply.AccountExists;
        if (m_AccountSettingsUI)
            m_AccountSettingsUI->ShowPassword(m_HasPassword);
    } catch (const std::exception& failure) {
        Log::Warning(std::string("AccountSettings: could not ask whether the account has a password: ") +
                     failure.what());
    }
}

void AccountSettings::OnExit() {
    HubViewState::OnExit();
    if (!m_AccountSettingsUI)
        return;
    m_AccountSettingsUI->ShowUI(false);
    // Needs the same event and method pairs that OnEnter added; the view lives on after this, so a
    // subscription left behind would stay active.
    for (const Handler& handler : kHandlers)
        (m_AccountSettingsUI->*handler.Event).Remove(this, handler.Method);
}

void AccountSettings::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_AccountSettingsUI)
        m_AccountSettingsUI->Dispose();
    // Cleared so that a late reply about the password, or a later OnExit, finds no view and leaves
    // it alone.
    m_AccountSettingsUI = nullptr;
}

// Reached from the view's button through the handler table and, as an override, from the base
// class's callers too, so both ways back play the same sound.
void AccountSettings::OnBackButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
    HubViewState::OnBackButtonPressed();
}

void AccountSettings::OnChangePasswordButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // The push comes first because PeekState is then expected to give the new screen. The cast
    // yields null if another kind of screen is on top, and the address is then not handed over.
    m_HubViewManager->PushState(HubViewStateType::ForgotPassword);
    // A signed-in player is not asked for the address that they signed in with.
    if (auto* reset = dynamic_cast<ForgotPassword*>(m_HubViewManager->PeekState()))
        reset->SetSignedInEmail(SignedInEmail::Get(), m_HasPassword);
}

void AccountSettings::OnEnterRemoteLoginCodeButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_HubViewManager->PushState(HubViewStateType::EnterRemoteLoginCode);
}

void AccountSettings::OnLogoutButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    // Relies on the controller that OnEnter created; handlers are subscribed only after that.
    m_LogoutButtonController->OnLogoutButtonPressed();
}

void AccountSettings::OnDeleteAccountButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    DeleteAccountFlow::StartDeleteAccountFlow(*m_HubManager);
}

} // namespace Corvanta::VLW::Hub
