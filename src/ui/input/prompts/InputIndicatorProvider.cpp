/*
 * Builds picture names from a layout and a control, and looks the pictures up by them. A sheet has
 * to be loaded first; until then a search for an action finds nothing. For an action, the
 * candidate control names are each prefixed with the loaded layout, and the first that has a
 * picture wins. PlatformInputIconManager loads a sheet of its own and does not follow the
 * provider's.
 */
#include "ui/input/prompts/InputIndicatorProvider.h"

#include "app/logging/M.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"
#include "ui/input/actions/InputActionAsset.h"
#include "ui/input/actions/InputControl.h"

namespace Corvanta {

TextSpriteAsset TextSpriteAsset::Load(const std::string& layout) {
    TextSpriteAsset asset{layout};
    for (const InputControl& control : InputControl::All())
        if (const std::string name = layout + "_" + control.Name; control.IsOnGamepad())
            asset.Sprites.Add(name, Assets::LoadSprite(name));
    return asset;
}

namespace InputIndicatorUtils {

std::string GetDefaultLayoutNameForCurrentPlatform() {
    return "XBoxOne";
}

std::string GetLayoutNameForGamepad(const Gamepad& gamepad) {
    M::LogWarningF("InputIndicatorUtils", "Unsupported controller: {0} using fallback.", gamepad.Name());
    return GetDefaultLayoutNameForCurrentPlatform();
}

// The order is the order of preference, since GetSpriteForInputAction stops at the first match.
std::vector<std::string> GetControlNameCandidatesForInputAction(const InputAction& action) {
    if (!action.Control)
        return {};
    std::vector names{action.Control->Name};
    if (!action.Control->Device.empty())
        names.push_back(action.Control->Device);
    Append(names, Transform(action.Control->Aliases, Strings::ToLower));
    return names;
}

std::optional<std::string> GetControlDisplayNameForInputActionOnGamepad(const InputAction& action) {
    if (!action.Control || !action.Control->IsOnGamepad())
        return std::nullopt;
    return GetShortDisplayName(action.Control->DisplayName);
}

std::string GetShortDisplayName(std::string_view name) {
    const auto words = Strings::Split(name, " ");
    // A single word is returned whole: "South" does not become "S".
    if (words.size() == 1)
        return words.front();
    // Initials are put in upper case, so "left trigger" gives "LT".
    const auto initial = [](const std::string& word) {
        return Strings::ToUpper(Strings::TruncateUtf16(word, 1));
    };
    return Strings::Join(Transform(words, initial), "");
}

} // namespace InputIndicatorUtils

void TextSpriteAssetInputIndicatorProvider::LoadDefaultIndicatorAssetCurrentPlatform() {
    LoadIndicatorAssetForLayout(InputIndicatorUtils::GetDefaultLayoutNameForCurrentPlatform());
}

void TextSpriteAssetInputIndicatorProvider::UpdateIndicatorAssetForGamepad(const Gamepad* gamepad) {
    // Without a gamepad the pictures already loaded stay in place.
    if (gamepad)
        LoadIndicatorAssetForLayout(InputIndicatorUtils::GetLayoutNameForGamepad(*gamepad));
}

void TextSpriteAssetInputIndicatorProvider::LoadIndicatorAssetForLayout(const std::string& layout) {
    // The same layout again neither reloads the pictures nor raises the event.
    if (m_IndicatorSpriteAsset.Name == layout)
        return;
    m_IndicatorSpriteAsset = TextSpriteAsset::Load(layout);
    // Raised after the assignment, so a listener that calls GetCurrentAsset gets the new sheet.
    InputIndicatorAssetLoadedEvent(m_IndicatorSpriteAsset);
}

std::vector<std::string>
TextSpriteAssetInputIndicatorProvider::GetSpriteNamesForInputAction(const InputAction* action,
                                                                    const Gamepad* gamepad) const {
    // An empty name means that no sheet has been loaded yet.
    if (!action || !gamepad || m_IndicatorSpriteAsset.Name.empty())
        return {};
    std::vector<std::string> names;
    for (const std::string& control : InputIndicatorUtils::GetControlNameCandidatesForInputAction(*action))
        if (!Strings::IsBlank(control))
            names.push_back(m_IndicatorSpriteAsset.Name + "_" + control);
    return names;
}

Sprite TextSpriteAssetInputIndicatorProvider::GetSpriteForInputAction(const InputAction* action,
                                                                      const Gamepad* gamepad) const {
    // A null action gives an empty list, so action->Name below is reached only with an action. For
    // control South on device Gamepad the tries are XBoxOne_South, then XBoxOne_Gamepad; each miss
    // before the match is logged.
    for (const std::string& name : GetSpriteNamesForInputAction(action, gamepad)) {
        if (HasSprite(name))
            return GetSpriteByName(name);
        Log::Warning(name + " not found for action " + action->Name);
    }
    return {};
}

Sprite TextSpriteAssetInputIndicatorProvider::GetSpriteByName(std::string_view name) const {
    const Sprite* sprite = m_IndicatorSpriteAsset.Sprites.Find(name);
    // An unknown name gives an empty sprite, which callers test as false.
    return sprite ? *sprite : Sprite();
}

PlatformInputIconManager::PlatformInputIconManager()
    : m_SelectedSpriteSheet(
          TextSpriteAsset::Load(InputIndicatorUtils::GetDefaultLayoutNameForCurrentPlatform())) {}

} // namespace Corvanta
