/*
 * Builds the game's maps and actions from the names of two enums, so that a new enumerator needs
 * no code here beyond a verb in the table. Each action name is split at its last underscore: the
 * front part picks the maps, the rest picks the control. The maps must exist before the actions,
 * which keep pointers to them. PlayerInput later matches actions to controls by address and asks
 * the maps whether an action may run.
 */
#include "ui/input/actions/InputActionAsset.h"

#include "core/data/Lists.h"
#include "ui/input/actions/InputControl.h"
#include "ui/input/actions/QVTInputAction.h"
#include "ui/input/actions/QVTInputActionMap.h"

namespace Corvanta {
namespace {

/// An action is bound by its verb, so that a verb is the same button on every screen. Where two verbs of one
/// screen would share a button, the whole name of one is listed, and that holds.
const struct {
    // Must equal the Name of an InputControl, or building an action bound to this row throws.
    std::string_view Control;
    std::vector<std::string_view> Verbs;
} kBindings[] = {
    {"South",
     {"Submit", "Confirm", "Select", "Continue", "Play", "PlayGame", "JoinGame", "AddBot",
      "InviteToGamePopup_Invite"}},
    {"East", {"Cancel", "Back"}},
    {"West",
     {"ControllerWestButton", "Delete", "RemoveBot", "RemovePlayerSlot", "Refresh", "ChangeTimer",
      "LeaderboardProgression", "SignInLumora", "NewGroup", "AddFriend", "ChatroomConsoles_Invite"}},
    {"North",
     {"ControllerNorthButton", "Customize", "MapRules", "Filters", "Search", "MainMenu_Friends", "Profile",
      "ShowInfoPopup", "PrivacyPolicy", "Invite"}},
    {"LeftShoulder",
     {"PageLeft", "LeftNav", "ChangeTabsLeft", "ChangeTabLeft", "ChangeTimerLeft", "ChangeDiffLeft",
      "SwitchTabPrev"}},
    {"RightShoulder",
     {"PageRight", "RightNav", "ChangeTabsRight", "ChangeTabRight", "ChangeTimerRight", "ChangeDiffRight",
      "SwitchTabNext"}},
    {"LeftTrigger", {"LeftTrigger", "InviteLog"}},
    {"RightTrigger", {"RightTrigger", "SimpleMapToggle", "Join"}},
    {"Start", {"OpenSettings", "Settings", "StartGame", "SaveChanges", "ReturnToGame"}},
    {"Select", {"Friends", "Lumora", "Clear", "PlayerInfo"}},
    {"RightStickPress", {"AcceptLumoraInvite"}},
    {"LeftStick", {"Navigate"}},
    {"RightStick", {"PanCamera", "Scroll"}},
    {"RightStickUp", {"ScrollUp"}},
    {"RightStickDown", {"ScrollDown"}},
    {"Dpad", {"Core_DPad_Navigate"}},
    {"Triggers", {"Core_ScrollWheel"}},
    {"Position", {"Point"}},
    {"Wheel", {"ScrollWheel"}},
    {"LeftButton", {"Click"}},
    {"MiddleButton", {"MiddleClick"}},
    {"RightButton", {"RightClick"}},
};

const InputControl* ControlFor(std::string_view verb) {
    // The first row that lists the verb wins, so a verb repeated further down has no effect.
    const auto* binding = FindIf(kBindings, [&](const auto& each) { return Contains(each.Verbs, verb); });
    return binding ? &InputControl::Named(binding->Control) : nullptr;
}

} // namespace

bool InputAction::IsEnabled() const {
    // An action whose screen matched no map has an empty list, and so stays disabled.
    return std::ranges::any_of(Maps, &InputActionMap::IsEnabled);
}

InputActionAsset::InputActionAsset() {
    // Maps is a deque, so the pointers that actions take stay valid when more maps are added at
    // the end.
    for (const auto& [value, name] : EnumEntries<QVTInputActionMap>())
        Maps.push_back({std::string(name)});

    for (const auto& [value, name] : EnumEntries<QVTInputAction>()) {
        // Without an underscore, rfind gives npos and adding 1 wraps to 0: the screen is then
        // empty and the whole name is the verb.
        const size_t verbStart = name.rfind('_') + 1;
        InputAction& action = Actions.emplace_back();
        action.Name = name;
        action.Maps = MapsOfScreen(std::string(name.substr(0, verbStart ? verbStart - 1 : 0)));
        // The whole name goes first. "MainMenu_Friends" is listed under North, so it beats its
        // verb "Friends", which is listed under Select. If neither is listed the control is null,
        // and no input performs the action.
        action.Control = ControlFor(name) ? ControlFor(name) : ControlFor(name.substr(verbStart));
    }
}

std::vector<const InputActionMap*> InputActionAsset::MapsOfScreen(const std::string& screen) {
    // "Core_DPad_Navigate" has the screen "Core_DPad" and so lies in both core maps, which lets it
    // work in menus and in the game.
    if (screen.empty() || screen.starts_with("Core"))
        return {FindMap("UI_Core"), FindMap("Ingame_Core")};
    // Tried in this order, and the first map that exists is the only one used.
    for (const std::string& name : {"UI_" + screen, "UI_Lumora_" + screen, "UI_" + screen + "Menu"})
        if (const InputActionMap* map = FindMap(name))
            return {map};
    return {};
}

InputActionMap* InputActionAsset::FindMap(std::string_view name) {
    return FindIf(Maps, [&](const InputActionMap& map) { return map.Name == name; });
}

InputAction* InputActionAsset::FindAction(std::string_view name) {
    return FindIf(Actions, [&](const InputAction& action) { return action.Name == name; });
}

} // namespace Corvanta
