#include "hub/core/screens/HubErrorViewState.h"

#include "core/async/Wait.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/audio/HubSounds.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/HubErrorUI.h"

namespace Corvanta::VLW::Hub {

void HubErrorViewState::OnAwake() {
    HubViewState::OnAwake();
    m_HubErrorUI = InstantiateUI<HubErrorUI>(false);
}

void HubErrorViewState::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    if (!m_HubErrorUI)
        return;
    m_HubErrorUI->OnBackButtonPressed = [this] { OnBackButtonPressed(); };
    // One message for every failure would tell a player whose sign-in ended elsewhere (a new password, a
    // sign-out on another device) to check a connection that works, and leave them at tabs that all fail:
    // that case alone says what happened and leads to signing in again.
    m_IsSignedOut = m_HubManager && m_HubManager->WasSignedOutElsewhere();
    m_HubErrorUI->SetErrorTerm(m_IsSignedOut ? kSignedOutTerm : kErrorTerm);
    m_HubErrorUI->SetButtonTerm(m_IsSignedOut ? "Lumora/Button/SignInAgain" : "Lumora/Button/OK");
    // The profile's tabs lead nowhere once signed out.
    if (m_IsSignedOut && m_HubViewManager)
        m_HubViewManager->ShowTabs(false);
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform()) {
        RegisterDirectControllerActions();
        SelectOkButtonAndShow();
        return;
    }
    m_HubErrorUI->ShowUI(true);
}

// The OK button can be selected only once the frame has laid it out.
Task<> HubErrorViewState::SelectOkButtonAndShow() {
    co_await NextFrame();
    if (!m_HubErrorUI)
        co_return;
    if (SceneObject ok = m_HubErrorUI->GetOkButtonSceneObject(); ok && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(ok);
    m_HubErrorUI->ShowUI(true);
}

void HubErrorViewState::OnExit() {
    HubViewState::OnExit();
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform())
        UnregisterDirectControllerActions();
    if (m_HubErrorUI) {
        m_HubErrorUI->OnBackButtonPressed = {};
        m_HubErrorUI->ShowUI(false);
    }
    Invoke(m_OnStateClosedCallback);
}

void HubErrorViewState::OnSuspend() {
    HubViewState::OnSuspend();
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform())
        UnregisterDirectControllerActions();
}

void HubErrorViewState::OnResume() {
    HubViewState::OnResume();
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform())
        RegisterDirectControllerActions();
}

void HubErrorViewState::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_HubErrorUI)
        m_HubErrorUI->Dispose();
    m_HubErrorUI = nullptr;
}

void HubErrorViewState::OnBackButtonPressed() {
    if (m_IsSignedOut && m_HubManager && m_HubManager->ViewManager()) {
        PlayHubSfx(m_HubManager, "Hub_Button_Positive");
        m_HubManager->SignInAgain();
        return;
    }
    HubViewState::OnBackButtonPressed();
    PlayHubSfx(m_HubManager, "Hub_Button_Negative");
}

// A console has no pointer: the controller's back and select both dismiss the error.
void HubErrorViewState::RegisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action :
         {LumoraInputAction::HubError_Back, LumoraInputAction::HubError_Select})
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(action), this, [this](const InputContext&) { OnBackButtonPressed(); });
}

void HubErrorViewState::UnregisterDirectControllerActions() {
    if (!m_LumoraControllerInputSupport)
        return;
    for (const LumoraInputAction action :
         {LumoraInputAction::HubError_Back, LumoraInputAction::HubError_Select})
        m_LumoraControllerInputSupport->UnregisterActionCallback(ToString(action), this);
}

} // namespace Corvanta::VLW::Hub
