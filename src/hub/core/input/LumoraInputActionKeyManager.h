#pragma once

#include "core/Event.h"
#include "hub/core/input/LumoraInputs.h"
#include "hub/core/screens/HubViewStateManager.h"

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::Lumora::Inputs {

using VLW::Hub::HubStateChangeType;
using VLW::Hub::HubViewStateManager;
using VLW::Hub::IHubViewState;

/// The bar of button prompts along the hub's edge on builds driven by a controller.
class ILumoraInputActionKeyBarUI {
public:
    virtual ~ILumoraInputActionKeyBarUI() = default;
    virtual void ShowIconBar(bool isShow) = 0;
    virtual void ClearAllKeyBarItems() = 0;
    /// A pair of buttons gets one prompt: it is not added when either of its actions has one already.
    virtual void AddNewInputActionKeyItem(const InputActionMappingData& mapping,
                                          std::string_view labelOverride = {}) = 0;
    virtual void OverrideInputActionKeyItemLabel(LumoraInputAction action, std::string_view term) = 0;
    virtual void OverrideInputActionKeyItemVisibility(LumoraInputAction action, bool isVisible) = 0;
    virtual void RebuildLayout() = 0;
    virtual void BringToFront() = 0;
};

/// Draws each hub screen's prompts on the bar, and passes on what a screen changes of them. It lives for
/// the whole run; only a build with a controller gives it a bar, and without one it does nothing.
class ILumoraInputActionKeyManager {
public:
    virtual ~ILumoraInputActionKeyManager() = default;
    virtual ILumoraInputActionKeyBarUI* LumoraInputActionKeyBarUI() const = 0;
    virtual void Init(ILumoraInputActionKeyBarUI& bar, HubViewStateManager& stateManager) = 0;
    virtual void BringToFront() = 0;
};

class LumoraInputActionKeyManager : public ILumoraInputActionKeyManager, public Tracked {
public:
    LumoraInputActionKeyManager(ILumoraInputActionMappingsRawData& mappings,
                                ILumoraControllerInputSupport& controllerInputSupport)
        : m_LumoraInputActionMappingsRawData(mappings),
          m_LumoraControllerInputSupport(controllerInputSupport) {}

    ILumoraInputActionKeyBarUI* LumoraInputActionKeyBarUI() const override {
        return m_LumoraInputActionKeyBarUI;
    }
    void Init(ILumoraInputActionKeyBarUI& bar, HubViewStateManager& stateManager) override;
    void BringToFront() override;

    /// Shows the state's prompts and turns its action map on; a state without any hides the bar.
    void SetBarForState(const IHubViewState& state);
    void OnStateChanged(IHubViewState& state, HubStateChangeType change);
    void OnContextChanged(LumoraInputAction action, const std::string& labelTermOverride);
    void OnVisibilityChanged(LumoraInputAction action, bool isVisible);

private:
    HubViewStateManager* m_HubViewStateManager = nullptr;
    ILumoraInputActionKeyBarUI* m_LumoraInputActionKeyBarUI = nullptr;
    ILumoraInputActionMappingsRawData& m_LumoraInputActionMappingsRawData;
    ILumoraControllerInputSupport& m_LumoraControllerInputSupport;
    const IHubViewState* m_CurrentState = nullptr;
};

/// The text a prompt shows for its term: both tab-switching prompts share the one "SwitchTab" text.
std::string PromptLabelTerm(std::string_view locKey, std::string_view labelTermOverride = {});

} // namespace Corvanta::Lumora::Inputs
