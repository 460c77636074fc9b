#pragma once

#include "hub/core/screens/IHubViewState.h"
#include "hub/core/ui/LumoraUIBase.h"

namespace Corvanta::VLW::Hub {

/// A popup that is a view and a screen at once: showing it pushes it over the hub's top screen, which is
/// suspended meanwhile, and hiding it pops it. While the hub is closed it only shows and hides. Its
/// template binds its panel as "Panel", which starts hidden.
class HubPopupBase : public LumoraUIBase, public IHubViewState {
public:
    /// Raised when the back or close button closed it.
    Action OnCloseButtonPressed;

    void ShowUI(bool isShow) override;
    bool IsOpen() const { return m_IsOpen; }

    HubViewStateType StateType() const override { return HubViewStateType::GenericPopup; }
    KeyItemLabelCallback& OnOverrideKeyItemLabel() override { return m_OnOverrideKeyItemLabel; }
    KeyItemVisibilityCallback& OnOverrideKeyItemVisibility() override {
        return m_OnOverrideKeyItemVisibility;
    }
    int SortOrder() const override { return m_SortOrder; }
    void SetSortOrder(int sortOrder) override { m_SortOrder = sortOrder; }

    // The stack's hooks. A popup that leaves the stack disappears, whoever popped it.
    void OnAwake() final {}
    void OnDestroy() final {}
    void OnEnter(bool /*isResume*/) override {}
    void OnUpdate() final {}
    void OnExit() override;
    void OnSuspend() final {}
    void OnResume() final {}
    void OnBackButtonPressed() final { OnBackButtonPressedCB(); }
    void RegisterDirectControllerActions() override {}
    void UnregisterDirectControllerActions() override {}

    virtual void OnDisplayPlatformUserProfileResult(bool /*isSuccess*/) {}

protected:
    void OnCreated() override;

    /// Hides the popup with the negative sound, then raises `OnCloseButtonPressed`.
    virtual void OnBackButtonPressedCB();

    /// The panel as the template binds it; empty when it binds none.
    SceneObject Panel() const;

private:
    KeyItemLabelCallback m_OnOverrideKeyItemLabel;
    KeyItemVisibilityCallback m_OnOverrideKeyItemVisibility;
    int m_SortOrder = 0;
    bool m_IsOpen = false;
};

} // namespace Corvanta::VLW::Hub
