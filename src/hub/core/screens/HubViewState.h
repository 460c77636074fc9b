#pragma once

#include "core/async/Task.h"
#include "hub/core/screens/IHubViewState.h"
#include "hub/core/ui/HubUIFactory.h"

namespace Corvanta::VLW::Hub {

class HubManager;
class HubViewManager;

/// The base of every full hub screen: a plain object that lives on the hub's stack and drives one view.
/// A screen comes in three steps:
///
/// 1. A class deriving from `HubViewState`, whose `StateType` names its `HubViewStateType` and whose
///    `kType` says it again for the binding.
/// 2. `BindHubScreen<X>` in the hub's installer: one object for the whole run.
/// 3. Its view: built in `OnAwake` with `InstantiateUI<XUI>`, from assets/templates/hub/Hub_XUI.qml.
///
/// A screen builds its view once, on its first entry, and keeps it until `OnDestroy`, when the hub's UI
/// goes away; the next entry then builds it again. So `OnEnter` resets what one visit shows. Overrides
/// call the base first.
class HubViewState : public IHubViewState, public TaskOwner {
public:
    KeyItemLabelCallback& OnOverrideKeyItemLabel() override { return m_OnOverrideKeyItemLabel; }
    KeyItemVisibilityCallback& OnOverrideKeyItemVisibility() override {
        return m_OnOverrideKeyItemVisibility;
    }
    int SortOrder() const override { return m_SortOrder; }
    void SetSortOrder(int sortOrder) override { m_SortOrder = sortOrder; }

    /// Runs `OnAwake` on the first entry since it was made or destroyed.
    void OnEnter(bool isResume) override;
    void OnAwake() override;
    void OnDestroy() override { m_OnAwakeCalled = false; }
    void OnUpdate() override {}
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    /// Pops this screen, or closes the hub when it is the last.
    void OnBackButtonPressed() override;
    void RegisterDirectControllerActions() override {}
    void UnregisterDirectControllerActions() override {}

    virtual void OnDisplayPlatformUserProfileResult(bool /*isSuccess*/) {}

    /// The factory hands both over the first time the screen is fetched.
    void Attach(HubManager& hubManager, HubViewManager& hubViewManager);

protected:
    /// Builds the view of type T under the frame's full-screen or tab panel, moved to `layer` if given.
    template <std::derived_from<Component> T>
    T* InstantiateUI(bool isFullScreen, std::optional<UILayer> layer = std::nullopt);

    std::string TypeName() const { return ToString(StateType()); }

    HubManager* m_HubManager = nullptr;
    HubViewManager* m_HubViewManager = nullptr;

private:
    SceneObject ContentPanel(bool isFullScreen) const;

    KeyItemLabelCallback m_OnOverrideKeyItemLabel;
    KeyItemVisibilityCallback m_OnOverrideKeyItemVisibility;
    int m_SortOrder = 0;
    bool m_OnAwakeCalled = false;
};

template <std::derived_from<Component> T>
T* HubViewState::InstantiateUI(bool isFullScreen, std::optional<UILayer> layer) {
    return HubUIFactory::InstantiateUI<T>(ContentPanel(isFullScreen), layer);
}

} // namespace Corvanta::VLW::Hub
