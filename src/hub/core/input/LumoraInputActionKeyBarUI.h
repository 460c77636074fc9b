#pragma once

#include "engine/scene/Component.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/input/LumoraInputActionKeyManager.h"

#include <map>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::Lumora::Inputs {

class LumoraInputActionKeyIconItemUI;

/// The prompt bar. Its template binds "IconBar", and "InputActionParent", under which the prompts go.
class LumoraInputActionKeyBarUI : public Component, public ILumoraInputActionKeyBarUI {
public:
    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    void ShowIconBar(bool isShow) override;
    void ClearAllKeyBarItems() override;
    void AddNewInputActionKeyItem(const InputActionMappingData& mapping,
                                  std::string_view labelOverride = {}) override;
    void OverrideInputActionKeyItemLabel(LumoraInputAction action, std::string_view term) override;
    void OverrideInputActionKeyItemVisibility(LumoraInputAction action, bool isVisible) override;
    void RebuildLayout() override;
    void BringToFront() override;

    int ItemCount() const { return static_cast<int>(m_ActiveKeyItems.size()); }

private:
    UITools::BindingManager& UI() const;

    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    std::map<LumoraInputAction, LumoraInputActionKeyIconItemUI*> m_ActiveKeyItems;
};

/// One prompt: the button's picture, or two of them for a pair of actions, and what it does. The
/// pictures show only while a gamepad drives the hub and the action's map is on. Its template binds
/// "ActionImage", "ActionImageDouble" with "ActionImageDoubleLeft" and "ActionImageDoubleRight", and
/// "ActionLabelText".
class LumoraInputActionKeyIconItemUI : public Component {
public:
    void Init(const InputActionMappingData& mapping, ILumoraControllerInputSupport* controllerInputSupport,
              std::string_view labelTermOverride = {});
    void SetLabel(std::string_view locKey, std::string_view labelTermOverride = {});
    /// An empty term changes nothing.
    void OverrideLabel(std::string_view labelTermOverride);
    void OverrideVisibility(bool isVisible);
    void ResetVisibilityOverride();
    void SetIcon();
    void UpdateVisibility();
    const InputActionMappingData& MappingData() const { return *m_InputActionMappingData; }

protected:
    void OnDestroyed() override;

private:
    UITools::BindingManager& UI() const;
    Sprite PictureOf(LumoraInputAction action);
    bool ArePicturesShown() const;
    void ShowPictures(bool isShown);
    void OnControlSchemeChanged(QVTControlScheme scheme);
    void OnActionMapChanged(bool isEnabled, std::string actionMapName);

    std::optional<InputActionMappingData> m_InputActionMappingData;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    InputAction* m_InputAction = nullptr;
    bool m_IsActionMapActive = false;
    bool m_IsVisibilityOverriden = false;
    std::map<std::string, Sprite, std::less<>> m_IconSprites;
};

} // namespace Corvanta::Lumora::Inputs
