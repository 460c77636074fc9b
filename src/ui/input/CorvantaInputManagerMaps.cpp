/*
 * Decides which action maps are on, from two records: the flags that callers asked for, and a list
 * of overrides that takes precedence over them. Calls by flag share one loop, which updates the
 * flags and, while there is no override, the maps too. Calls on overrides instead rewrite every
 * map from a single set. Calls by name first turn the text into a flag and then take the same
 * path. The state that actions consult is the one kept in the asset's maps, not the flags.
 */
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

std::optional<QVTInputActionMap> ParseMap(std::string_view operation, std::string_view prefix,
                                          std::string_view name) {
    // Prefix and name are joined before parsing: "UI_" and "Core" give "UI_Core". A name that
    // matches no flag is logged and gives an empty result, on which the callers change nothing.
    const auto map = TryParseEnum<QVTInputActionMap>(fmt::format("{0}{1}", prefix, name));
    if (!map)
        Log::Info(fmt::format(
            "CorvantaInputManager::{0} (Lumora): No QVTInputActionMap found for action map name [{1}]",
            operation, name));
    return map;
}

} // namespace

void CorvantaInputManager::EnableActionMap(QVTInputActionMap maps) {
    // Asking for exactly the current flags raises no event. Asking for a part of them still does,
    // though no map switches.
    if (maps != m_ActiveActionMaps)
        SetMaps(maps, true);
}

void CorvantaInputManager::DisableActionMap(QVTInputActionMap maps) {
    SetMaps(maps, false);
}

// A flag follows the request even where its map is already in that state: only this manager switches
// the maps, so outside an override a map and its flag never differ, and the flags stay what callers asked.
void CorvantaInputManager::SetMaps(QVTInputActionMap maps, bool enable) {
    for (const auto& [flag, name] : EnumEntries<QVTInputActionMap>()) {
        if (!HasAll(maps, flag))
            continue;
        m_ActiveActionMaps = enable ? m_ActiveActionMaps | flag : Without(m_ActiveActionMaps, flag);
        // The asset's constructor makes a map for every enumerator, so this lookup finds one.
        InputActionMap& map = *FindInputActionMap(name);
        // While there is an override, the first test fails before the exchange runs, so the map
        // keeps its state. Otherwise only a real switch is reported.
        if (m_InputActionMapOverrides.empty() && std::exchange(map.IsEnabled, enable) != enable)
            InputActionMapChanged(enable, map.Name);
    }
    InputActionMapChangedEvent(m_ActiveActionMaps);
}

void CorvantaInputManager::AddInputActionMapOverrides(QVTInputActionMap maps) {
    if (!Contains(m_InputActionMapOverrides, maps))
        m_InputActionMapOverrides.push_back(maps);
    ApplyToEveryMap(maps);
}

void CorvantaInputManager::RemoveInputActionMapOverrides(QVTInputActionMap maps) {
    RemoveFirst(m_InputActionMapOverrides, maps);
    // With A and then B added, removing B brings back A. Removing A as well brings back the flags,
    // including what callers changed in the meantime.
    ApplyToEveryMap(m_InputActionMapOverrides.empty() ? m_ActiveActionMaps
                                                      : m_InputActionMapOverrides.back());
}

void CorvantaInputManager::ResetInputActionMapOverrides() {
    m_InputActionMapOverrides.clear();
    ApplyToEveryMap(m_ActiveActionMaps);
}

void CorvantaInputManager::ApplyToEveryMap(QVTInputActionMap enabled) {
    for (const auto& [flag, name] : EnumEntries<QVTInputActionMap>()) {
        InputActionMap& map = *FindInputActionMap(name);
        // Maps outside the set are switched off, and each map is reported even when its state
        // stays the same.
        map.IsEnabled = HasAll(enabled, flag);
        InputActionMapChanged(map.IsEnabled, map.Name);
    }
    InputActionMapChangedEvent(enabled);
}

void CorvantaInputManager::ApplyOnly(QVTInputActionMap map) {
    // An override left in the list would keep later calls by flag from switching any map.
    ResetInputActionMapOverrides();
    const std::string name = ToString(map);
    for (InputActionMap& each : ActionAsset().Maps)
        each.IsEnabled = each.Name == name;
    m_ActiveActionMaps = map;
}

void CorvantaInputManager::EnableActionMap(std::string_view name) {
    if (const auto map = ParseMap("EnableActionMap", "UI_", name))
        EnableActionMap(*map);
}

void CorvantaInputManager::DisableActionMap(std::string_view name) {
    if (const auto map = ParseMap("DisableActionMap", "UI_", name))
        DisableActionMap(*map);
}

void CorvantaInputManager::ToggleActionMap(std::string_view name, bool enable) {
    if (const auto map = ParseMap("EnableActionMap", "", name))
        enable ? EnableActionMap(*map) : DisableActionMap(*map);
}

bool CorvantaInputManager::IsActionMapEnabled(std::string_view name) {
    // Takes the whole name, such as "UI_Core". An unknown name counts as off.
    const InputActionMap* map = FindInputActionMap(name);
    return map && map->IsEnabled;
}

} // namespace Corvanta
