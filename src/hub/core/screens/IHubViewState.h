#pragma once

#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/screens/HubViewStateType.h"

#include <functional>
#include <string>

namespace Corvanta::VLW::Hub {

/// What the hub's screen stack asks of a screen. Full screens derive from `HubViewState`; popups, which are
/// views and screens at once, from `HubPopupBase`.
class IHubViewState {
public:
    /// Lets a screen relabel, or show and hide, one of the controller's prompts.
    using KeyItemLabelCallback = std::function<void(LumoraInputAction, const std::string& term)>;
    using KeyItemVisibilityCallback = std::function<void(LumoraInputAction, bool isVisible)>;

    virtual ~IHubViewState() = default;

    virtual KeyItemLabelCallback& OnOverrideKeyItemLabel() = 0;
    virtual KeyItemVisibilityCallback& OnOverrideKeyItemVisibility() = 0;

    /// The drawing order on the stack: one above the screen it was pushed on.
    virtual int SortOrder() const = 0;
    virtual void SetSortOrder(int sortOrder) = 0;

    virtual HubViewStateType StateType() const = 0;

    virtual void OnAwake() = 0;
    virtual void OnDestroy() = 0;
    /// `isResume` when a screen above it was popped.
    virtual void OnEnter(bool isResume) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnSuspend() = 0;
    virtual void OnResume() = 0;
    virtual void OnBackButtonPressed() = 0;
    virtual void RegisterDirectControllerActions() = 0;
    virtual void UnregisterDirectControllerActions() = 0;
};

} // namespace Corvanta::VLW::Hub
