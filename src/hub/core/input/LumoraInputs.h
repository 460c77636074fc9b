#pragma once

#include "core/data/Enum.h"
#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/screens/HubViewStateType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta {
class Gamepad;
}

namespace Corvanta::Lumora::Inputs {

using VLW::Hub::HubViewStateType;

/// How the player is driving the hub right now. The numbers are stored in the mapping data.
enum class ControlScheme { None = 0, KeyboardMouse = 1, Touch = 2, Gamepad = 3 };
BOOST_DESCRIBE_ENUM(ControlScheme, None, KeyboardMouse, Touch, Gamepad)

/// The families of controller whose button pictures the prompts show.
enum class ControllerType { None = 0, DualSense, DualShock4, Switch, SwitchJoyConSingle, XBoxOne };
BOOST_DESCRIBE_ENUM(ControllerType, None, DualSense, DualShock4, Switch, SwitchJoyConSingle, XBoxOne)

namespace InputControlSchemeExtensions {
/// By the scheme's name; `None` for a name that is none of them.
ControlScheme GetControlSchemeEnum(std::string_view schemeName);
} // namespace InputControlSchemeExtensions

/// A screen's controller actions live in one action map, named "Lumora_" and the screen's type.
std::string ActionMapNameOf(HubViewStateType state);

/// One prompt of one screen: the action, the label's term, and for a prompt of two buttons its partner.
struct InputActionMappingData {
    HubViewStateType m_ViewState{};
    LumoraInputAction m_InputActionName{};
    std::string m_LocKey;
    bool m_IsDoubleIcon = false;
    bool m_IsLeftIcon = false;
    std::optional<LumoraInputAction> m_LinkedLumoraInputAction;

    InputActionMappingData(HubViewStateType viewState, LumoraInputAction action, std::string locKey)
        : m_ViewState(viewState), m_InputActionName(action), m_LocKey(std::move(locKey)) {}
    void SetLocKey(std::string locKey) { m_LocKey = std::move(locKey); }
    /// Makes it a prompt of two buttons.
    void SetLinkedMappingData(LumoraInputAction action, bool isLeftIcon) {
        m_LinkedLumoraInputAction = action;
        m_IsDoubleIcon = true;
        m_IsLeftIcon = isLeftIcon;
    }
};

/// Every screen's prompts, in the order they are drawn.
class ILumoraInputActionMappingsRawData {
public:
    virtual ~ILumoraInputActionMappingsRawData() = default;
    virtual const std::string& LocKeyPrefix() const = 0;
    /// None when there are no prompts at all; else the state's, in order, possibly none of them.
    virtual std::optional<std::vector<InputActionMappingData>>
    GetMappingDataForState(HubViewStateType state) const = 0;
    virtual void SetMappingData(std::vector<InputActionMappingData> mappingData) = 0;
};

class LumoraInputActionMappingRawData : public ILumoraInputActionMappingsRawData {
public:
    static constexpr std::string_view DefaultResourceName = "LumoraInputActionMappingsRawData";

    const std::string& LocKeyPrefix() const override { return m_LocKeyPrefix; }
    std::optional<std::vector<InputActionMappingData>>
    GetMappingDataForState(HubViewStateType state) const override;
    void SetMappingData(std::vector<InputActionMappingData> mappingData) override {
        m_InputActionMappingData = std::move(mappingData);
    }

private:
    std::string m_LocKeyPrefix = "Lumora/Inputs/";
    std::vector<InputActionMappingData> m_InputActionMappingData;
};

namespace LumoraInputsUtils {
inline constexpr std::string_view INPUT_ICONS_RESOURCE_DIR = "Inputs/InputIcons";
/// This platform has no layout of its own.
std::string GetLayoutNameForCurrentPlatform();
/// Every gamepad here takes the fallback layout, with a warning.
std::string GetLayoutNameForGamepad(const Gamepad& gamepad);
} // namespace LumoraInputsUtils

} // namespace Corvanta::Lumora::Inputs
