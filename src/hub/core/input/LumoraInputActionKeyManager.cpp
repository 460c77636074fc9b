/*
 * Links the hub's screen states to the prompt bar. Init stores the bar and subscribes to state
 * changes; a change hides the bar, and SetBarForState fills and shows it again. Label and
 * visibility changes go straight to the bar, and until Init has run there is none and these calls
 * do nothing.
 */
#include "hub/core/input/LumoraInputActionKeyManager.h"

#include "core/Log.h"
#include "hub/core/ILumoraControllerInputSupport.h"

namespace Corvanta::Lumora::Inputs {

std::string PromptLabelTerm(std::string_view locKey, std::string_view labelTermOverride) {
    static constexpr std::string_view kSwitchTab = "SwitchTab";
    std::string term(labelTermOverride.empty() ? locKey : labelTermOverride);
    // Replaces what follows the last slash: "Lumora/Inputs/SwitchTabPrev" keeps its first 14
    // characters and becomes "Lumora/Inputs/SwitchTab". Without a slash, rfind gives npos, adding
    // 1 wraps to 0, and the term is just "SwitchTab".
    if (term.find(kSwitchTab) != std::string::npos)
        term = term.substr(0, term.rfind('/') + 1) + std::string(kSwitchTab);
    return term;
}

void LumoraInputActionKeyManager::Init(ILumoraInputActionKeyBarUI& bar, HubViewStateManager& stateManager) {
    m_LumoraInputActionKeyBarUI = &bar;
    m_HubViewStateManager = &stateManager;
    stateManager.OnStateChanged.Add(this, &LumoraInputActionKeyManager::OnStateChanged);
}

void LumoraInputActionKeyManager::BringToFront() {
    if (m_LumoraInputActionKeyBarUI)
        m_LumoraInputActionKeyBarUI->BringToFront();
}

void LumoraInputActionKeyManager::SetBarForState(const IHubViewState& state) {
    if (!m_LumoraInputActionKeyBarUI)
        return;
    m_CurrentState = &state;
    const auto mappings = m_LumoraInputActionMappingsRawData.GetMappingDataForState(state.StateType());
    if (!mappings) {
        Log::Info("No input action data for [" + ToString(state.StateType()) + "] state");
        m_LumoraInputActionKeyBarUI->ShowIconBar(false);
        return;
    }
    Log::Info("Setting bar for [" + ToString(state.StateType()) + "] state");
    m_LumoraInputActionKeyBarUI->ShowIconBar(true);
    // The map is turned on before the prompts are made, because each item reads in its Init
    // whether its map is enabled.
    m_LumoraControllerInputSupport.EnableActionMap(ActionMapNameOf(state.StateType()));
    m_LumoraInputActionKeyBarUI->ClearAllKeyBarItems();
    for (const InputActionMappingData& mapping : *mappings) {
        // An empty key is only logged; the prompt is still added.
        if (mapping.m_LocKey.empty())
            Log::Warning("No LocKey data found for [" + ToString(mapping.m_InputActionName) + "]");
        m_LumoraInputActionKeyBarUI->AddNewInputActionKeyItem(mapping);
    }
}

void LumoraInputActionKeyManager::OnStateChanged(IHubViewState&, HubStateChangeType) {
    if (m_LumoraInputActionKeyBarUI)
        m_LumoraInputActionKeyBarUI->ShowIconBar(false);
}

void LumoraInputActionKeyManager::OnContextChanged(LumoraInputAction action,
                                                   const std::string& labelTermOverride) {
    if (m_LumoraInputActionKeyBarUI)
        m_LumoraInputActionKeyBarUI->OverrideInputActionKeyItemLabel(action, labelTermOverride);
}

void LumoraInputActionKeyManager::OnVisibilityChanged(LumoraInputAction action, bool isVisible) {
    if (m_LumoraInputActionKeyBarUI)
        m_LumoraInputActionKeyBarUI->OverrideInputActionKeyItemVisibility(action, isVisible);
}

} // namespace Corvanta::Lumora::Inputs
