/*
 * Turns scheme names and screen states into the values and names the input code works with, picks
 * out one screen's prompts, and names the controller layout.
 */
#include "hub/core/input/LumoraInputs.h"

#include "core/Log.h"
#include "engine/input/Input.h"

namespace Corvanta::Lumora::Inputs {

ControlScheme InputControlSchemeExtensions::GetControlSchemeEnum(std::string_view schemeName) {
    // A name that does not parse gives None, so callers get no error.
    return TryParseEnum<ControlScheme>(schemeName).value_or(ControlScheme::None);
}

std::string ActionMapNameOf(HubViewStateType state) {
    return "Lumora_" + ToString(state);
}

std::optional<std::vector<InputActionMappingData>>
LumoraInputActionMappingRawData::GetMappingDataForState(HubViewStateType state) const {
    // Nullopt means that no prompts are loaded at all; a state without prompts among loaded ones
    // gives an empty list.
    if (m_InputActionMappingData.empty())
        return std::nullopt;
    std::vector<InputActionMappingData> ofState;
    for (const InputActionMappingData& mapping : m_InputActionMappingData)
        if (mapping.m_ViewState == state)
            ofState.push_back(mapping);
    return ofState;
}

std::string LumoraInputsUtils::GetLayoutNameForCurrentPlatform() {
    return ToString(ControllerType::None);
}

std::string LumoraInputsUtils::GetLayoutNameForGamepad(const Gamepad& gamepad) {
    const std::string layout = ToString(ControllerType::XBoxOne);
    Log::Warning("LumoraInputUtils: Unsupported controller: " + gamepad.Name() + " using fallback.");
    Log::Info("LumoraInputsUtils::GetLayoutNameForGamepad: Chosen console layout: " + layout);
    return layout;
}

} // namespace Corvanta::Lumora::Inputs
