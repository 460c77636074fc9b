#pragma once

#include "core/Event.h"
#include "core/data/OrderedMap.h"
#include "engine/scene/Assets.h"

namespace Corvanta {

class Gamepad;
struct InputAction;

/// The button pictures of one family of gamepads. Each is named after the layout and its control, and has
/// that address, so a term can show one too: `<sprite name=XBoxOne_South>`.
struct TextSpriteAsset {
    std::string Name;
    OrderedMap<std::string, Sprite> Sprites;

    static TextSpriteAsset Load(const std::string& layout);
};

namespace InputIndicatorUtils {

std::string GetDefaultLayoutNameForCurrentPlatform();
std::string GetLayoutNameForGamepad(const Gamepad& gamepad);

/// The name of the action's control, then of its device, then its aliases.
std::vector<std::string> GetControlNameCandidatesForInputAction(const InputAction& action);

/// Absent if the action is not on a gamepad.
std::optional<std::string> GetControlDisplayNameForInputActionOnGamepad(const InputAction& action);

/// "Left Stick" gives "LS"; a single word stays as it is.
std::string GetShortDisplayName(std::string_view name);

} // namespace InputIndicatorUtils

/// Holds the pictures for the gamepad in use, and finds an action's.
class TextSpriteAssetInputIndicatorProvider {
public:
    Event<const TextSpriteAsset&> InputIndicatorAssetLoadedEvent;

    const TextSpriteAsset& GetCurrentAsset() const { return m_IndicatorSpriteAsset; }
    void LoadDefaultIndicatorAssetCurrentPlatform();
    void UpdateIndicatorAssetForGamepad(const Gamepad* gamepad);

    std::vector<std::string> GetSpriteNamesForInputAction(const InputAction* action,
                                                          const Gamepad* gamepad) const;
    Sprite GetSpriteForInputAction(const InputAction* action, const Gamepad* gamepad) const;
    Sprite GetSpriteByName(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return m_IndicatorSpriteAsset.Sprites.contains(name); }

private:
    void LoadIndicatorAssetForLayout(const std::string& layout);

    TextSpriteAsset m_IndicatorSpriteAsset;
};

/// The button pictures by number. This one, for the editions without a gamepad, has none.
class IInputIconManager {
public:
    virtual ~IInputIconManager() = default;

    virtual Sprite GetIcon(int) const { return {}; }
    virtual const TextSpriteAsset* GetSpriteAsset() const { return nullptr; }
};

class EmptyInputIconManager : public IInputIconManager {};

class PlatformInputIconManager : public IInputIconManager {
public:
    PlatformInputIconManager();

    Sprite GetIcon(int id) const override { return m_SelectedSpriteSheet.Sprites.Values().at(size_t(id)); }
    const TextSpriteAsset* GetSpriteAsset() const override { return &m_SelectedSpriteSheet; }
    void UnloadUnusedSpriteAssets() const { Assets::ReleaseUnused(); }

private:
    TextSpriteAsset m_SelectedSpriteSheet;
};

} // namespace Corvanta
