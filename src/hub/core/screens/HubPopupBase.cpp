/*
 * Ties a popup's visibility to the hub's screen stack, so that ShowUI works as both a view call
 * and a push or pop. Leaving the stack ends in OnExit, which hides the panel again without
 * popping.
 */
#include "hub/core/screens/HubPopupBase.h"

#include "core/Log.h"
#include "hub/core/screens/HubViewManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

void HubPopupBase::OnCreated() {
    if (const SceneObject panel = Panel())
        panel.SetActive(false);
}

SceneObject HubPopupBase::Panel() const {
    auto* ui = Object().GetComponent<UITools::BindingManager>();
    return ui && ui->HasBinding("Panel") ? ui->GetObject("Panel") : SceneObject();
}

// While the hub is closed a popup is no screen: it only shows and hides.
void HubPopupBase::ShowUI(bool isShow) {
    m_IsOpen = isShow;
    if (const SceneObject panel = Panel())
        panel.SetActive(isShow);
    // Visibility is already settled here, so a missing manager or an empty stack only skips the
    // stack.
    HubViewManager* viewManager = ViewManager();
    if (!viewManager || viewManager->StackCount() == 0)
        return;
    if (isShow)
        viewManager->PushState(static_cast<IHubViewState&>(*this));
    else
        viewManager->PopState();
}

void HubPopupBase::OnExit() {
    m_IsOpen = false;
    if (const SceneObject panel = Panel())
        panel.SetActive(false);
}

void HubPopupBase::OnBackButtonPressedCB() {
    Log::Info("HubPopupBase: OnBackButtonPressedCB");
    PlaySfx("Hub_Button_Negative");
    // Hidden before the callback is raised, so a handler may open the popup again.
    ShowUI(false);
    Invoke(OnCloseButtonPressed);
}

} // namespace Corvanta::VLW::Hub
