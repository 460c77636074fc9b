/*
 * Supplies the default stack hooks of hub screens: each logs the screen's type, the first entry
 * also wakes the screen, and back presses and view placement go to the view manager stored by
 * `Attach`.
 */
#include "hub/core/screens/HubViewState.h"

#include "core/Log.h"
#include "hub/core/screens/HubViewManager.h"

namespace Corvanta::VLW::Hub {

void HubViewState::Attach(HubManager& hubManager, HubViewManager& hubViewManager) {
    m_HubManager = &hubManager;
    m_HubViewManager = &hubViewManager;
}

void HubViewState::OnEnter(bool /*isResume*/) {
    // `OnAwake` is virtual, so a derived screen builds its view here. An override that skips the
    // base leaves the flag false and is woken again on every entry.
    if (!m_OnAwakeCalled)
        OnAwake();
    Log::Info("OnEnter(" + TypeName() + ")");
}

void HubViewState::OnAwake() {
    m_SortOrder = 0;
    m_OnAwakeCalled = true;
}

void HubViewState::OnExit() {
    Log::Info("OnExit(" + TypeName() + ")");
}

void HubViewState::OnSuspend() {
    Log::Info("OnSuspend(" + TypeName() + ")");
}

void HubViewState::OnResume() {
    Log::Info("OnResume(" + TypeName() + ")");
}

void HubViewState::OnBackButtonPressed() {
    Log::Info("OnBackButtonPressed(" + TypeName() + ")");
    if (m_HubViewManager)
        m_HubViewManager->OnBackButtonPressed();
}

SceneObject HubViewState::ContentPanel(bool isFullScreen) const {
    return m_HubViewManager ? m_HubViewManager->GetContentPanel(isFullScreen) : SceneObject();
}

} // namespace Corvanta::VLW::Hub
