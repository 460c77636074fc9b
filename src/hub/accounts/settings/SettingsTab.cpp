#include "hub/accounts/settings/SettingsTab.h"

#include "core/Log.h"
#include "engine/input/Pointer.h"
#include "hub/accounts/settings/DeleteAccountFlow.h"
#include "hub/accounts/signin/PrivacyConsent.h"
#include "hub/core/HubHost.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(SettingsTabUI)

void SettingsTabUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetTextField("BuildVersionText", "[Version: " + std::string(LumoraVersion) + "]");
    UI().SetTextField("AppVersionText", fmt::format("{0} v{1}", ToString(HubManager::HubGame()),
                                                    HubGameSettings::Current().Version));
    UI().SetButtonCallback("BackButton", [this] { OnBackButton.Invoke(); });
    UI().SetButtonCallback("LogoutButton", [this] { OnLogoutButtonPressed.Invoke(); });
    UI().SetButtonCallback("DeleteAccountButton", [this] { OnDeleteAccountButtonPressed.Invoke(); });
    UI().SetButtonCallback("PrivacyPolicyButton", [this] { OnPrivacyPolicyButtonPressed.Invoke(); });
    UI().SetButtonCallback("ReviewConsentButton", [this] { OnReviewLumoraConsentButtonPressed.Invoke(); });
}

SceneObject SettingsTabUI::GetDefaultSelectionSceneObject() const {
    return UI().GetObject("LogoutButton");
}

void SettingsTabUI::Dispose() {
    OnBackButton.Dispose();
    OnDeleteAccountButtonPressed.Dispose();
    OnLogoutButtonPressed.Dispose();
    OnPrivacyPolicyButtonPressed.Dispose();
    OnReviewLumoraConsentButtonPressed.Dispose();
    SignInUIBase::Dispose();
}

/// One event of the view, and what the screen does with it.
struct SettingsTab::Handler {
    Event<> SettingsTabUI::* Event;
    void (SettingsTab::*Method)();
};

const SettingsTab::Handler SettingsTab::kHandlers[] = {
    {&SettingsTabUI::OnBackButton, &SettingsTab::OnBackButtonPressed},
    {&SettingsTabUI::OnDeleteAccountButtonPressed, &SettingsTab::OnDeleteAccountButtonPressed},
    {&SettingsTabUI::OnLogoutButtonPressed, &SettingsTab::OnLogoutButtonPressed},
    {&SettingsTabUI::OnPrivacyPolicyButtonPressed, &SettingsTab::OnPrivacyPolicyButtonPressed},
    {&SettingsTabUI::OnReviewLumoraConsentButtonPressed, &SettingsTab::OnReviewLumoraConsentButtonPressed},
};

bool SettingsTab::IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

void SettingsTab::OnAwake() {
    HubViewState::OnAwake();
    m_SettingsTabUI = InstantiateUI<SettingsTabUI>(true);
}

void SettingsTab::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    m_LogoutButtonController = std::make_unique<LogoutButtonController>(*m_HubManager);
    if (!m_SettingsTabUI)
        return;
    for (const Handler& handler : kHandlers)
        (m_SettingsTabUI->*handler.Event).Add(this, handler.Method);
    if (IsConsole()) {
        RegisterDirectControllerActions();
        ApplyDefaultSelection();
    }
    m_SettingsTabUI->ShowUI(true);
}

void SettingsTab::OnExit() {
    HubViewState::OnExit();
    if (!m_SettingsTabUI)
        return;
    for (const Handler& handler : kHandlers)
        (m_SettingsTabUI->*handler.Event).Remove(this, handler.Method);
    if (IsConsole()) {
        UnregisterDirectControllerActions();
        RemoveHighlight();
    }
    m_SettingsTabUI->ShowUI(false);
}

void SettingsTab::OnSuspend() {
    HubViewState::OnSuspend();
    if (IsConsole()) {
        UnregisterDirectControllerActions();
        RemoveHighlight();
    }
}

void SettingsTab::OnResume() {
    HubViewState::OnResume();
    if (IsConsole()) {
        RegisterDirectControllerActions();
        ApplyDefaultSelection();
    }
}

void SettingsTab::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_SettingsTabUI)
        m_SettingsTabUI->Dispose();
    m_SettingsTabUI = nullptr;
}

void SettingsTab::RegisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    const std::pair<LumoraInputAction, std::function<void()>> actions[] = {
        {LumoraInputAction::Settings_Back, [this] { OnBackButtonPressed(); }},
        {LumoraInputAction::Settings_ReturnToGame, [this] { m_HubManager->CloseHub(); }},
        {LumoraInputAction::Settings_SwitchTabPrev,
         [this] { m_HubViewManager->SwitchToTab(HubTabType::Social); }},
        {LumoraInputAction::Settings_SwitchTabNext,
         [this] { m_HubViewManager->SwitchToTab(HubTabType::Social); }},
    };
    for (const auto& [action, callback] : actions)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [callback](const InputContext&) { callback(); });
}

void SettingsTab::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action :
         {LumoraInputAction::Settings_Back, LumoraInputAction::Settings_ReturnToGame,
          LumoraInputAction::Settings_SwitchTabPrev, LumoraInputAction::Settings_SwitchTabNext})
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
}

void SettingsTab::ApplyDefaultSelection() {
    if (m_LumoraControllerInputSupport && m_SettingsTabUI)
        m_LumoraControllerInputSupport->SelectSceneObject(m_SettingsTabUI->GetDefaultSelectionSceneObject());
}

void SettingsTab::RemoveHighlight() {
    if (m_LumoraControllerInputSupport && Selection::Current())
        Selection::Set({});
}

void SettingsTab::OnLogoutButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_LogoutButtonController->OnLogoutButtonPressed();
}

void SettingsTab::OnDeleteAccountButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    DeleteAccountFlow::StartDeleteAccountFlow(*m_HubManager);
}

void SettingsTab::OnPrivacyPolicyButtonPressed() {
    m_HubViewManager->PushState(HubViewStateType::PrivacyPolicyPopup);
    if (!dynamic_cast<PrivacyPolicy*>(m_HubViewManager->PeekState())) {
        Log::Error(
            "Profile: OnPrivacyPolicyLinkClicked: Cannot cast PrivacyPolicy view state to it's interface");
        m_HubViewManager->PopState();
    }
}

void SettingsTab::OnReviewLumoraConsentButtonPressed() {
    PlayHubSfx(m_HubManager, "Hub_Button_Positive");
    m_ConsentReview.emplace(*m_HubManager, m_PrivacyConsent,
                            "Profile: OnReviewLumoraConsentButtonPressed: Cannot cast PrivacyConsent view "
                            "state to it's interface");
    m_ConsentReview->Start();
}

} // namespace Corvanta::VLW::Hub
