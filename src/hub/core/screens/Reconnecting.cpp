#include "hub/core/screens/Reconnecting.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/ReconnectingUI.h"
#include "hub/core/ui/RoutineExecutor.h"
#include "hub/social/chat/IHubChatManager.h"

namespace Corvanta::VLW::Hub {
namespace {

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

float Reconnecting::RemainingDelay(float shownFor) {
    return shownFor < m_MinimumUIOpenTime ? m_MinimumUIOpenTime - shownFor : 0;
}

void Reconnecting::OnAwake() {
    HubViewState::OnAwake();
    m_ReconnectingUI = InstantiateUI<ReconnectingUI>(false);
}

// The tab bar's state is taken before the early pop as well, so that the exit that follows puts back what
// was there rather than what an earlier visit saw.
void Reconnecting::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    m_BackButtonEnabled = m_HubViewManager->IsHardwareBackButtonEnabled();
    m_HubViewManager->SetHardwareBackButtonEnabled(false);
    m_TabSavedState = m_HubViewManager->IsTabsVisible();
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        chat->OnChatConnectionStatusChanged().Add(this, &Reconnecting::OnChatConnectionStatusChanged);
    if (IsConsole())
        RegisterDirectControllerActions();
    if (IsChatConnected()) {
        PopSelf();
        return;
    }
    if (m_ReconnectingUI)
        m_ReconnectingUI->ShowUI(true);
    m_HubViewManager->ShowTabs(false);
    m_UIOpenedAtTime = Time::Now();
}

void Reconnecting::OnExit() {
    HubViewState::OnExit();
    m_PopRoutine.Stop();
    m_HubViewManager->SetHardwareBackButtonEnabled(m_BackButtonEnabled);
    if (IsConsole())
        UnregisterDirectControllerActions();
    if (IHubChatManager* chat = m_HubManager->ChatManager())
        chat->OnChatConnectionStatusChanged().Remove(this, &Reconnecting::OnChatConnectionStatusChanged);
    if (m_ReconnectingUI)
        m_ReconnectingUI->ShowUI(false);
    m_HubViewManager->ShowTabs(m_TabSavedState);
}

void Reconnecting::OnSuspend() {
    HubViewState::OnSuspend();
    if (IsConsole())
        UnregisterDirectControllerActions();
}

void Reconnecting::OnResume() {
    if (IsChatConnected()) {
        PopSelf();
        return;
    }
    HubViewState::OnResume();
    if (IsConsole())
        RegisterDirectControllerActions();
}

void Reconnecting::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_ReconnectingUI)
        m_ReconnectingUI->Dispose();
    m_ReconnectingUI = nullptr;
}

void Reconnecting::RegisterDirectControllerActions() {
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(LumoraInputAction::Reconnecting_ReturnToGame), this,
            [this](const InputContext&) { m_HubManager->CloseHub(); });
}

void Reconnecting::UnregisterDirectControllerActions() {
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->UnregisterActionCallback(
            ToString(LumoraInputAction::Reconnecting_ReturnToGame), this);
}

bool Reconnecting::IsChatConnected() const {
    const IHubChatManager* chat = m_HubManager->ChatManager();
    return chat && chat->IsConnected();
}

void Reconnecting::OnChatConnectionStatusChanged(bool isConnected) {
    if (!isConnected || m_PopRoutine.IsRunning())
        return;
    m_PopRoutine = RoutineExecutor::StartRoutine(PopAfter(RemainingDelay(Time::Now() - m_UIOpenedAtTime)));
}

Task<> Reconnecting::PopAfter(float delay) {
    co_await WaitForSeconds(delay);
    PopSelf();
}

// Only ever this screen: whatever went on top of it since stays.
void Reconnecting::PopSelf() {
    if (m_HubViewManager->PeekState() == this)
        m_HubViewManager->PopState();
}

} // namespace Corvanta::VLW::Hub
