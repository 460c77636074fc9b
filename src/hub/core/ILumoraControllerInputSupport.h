#pragma once

#include "engine/scene/Assets.h"
#include "ui/input/actions/PlayerInput.h"

namespace Corvanta {

/// What the hub's screens need of the application to be played with a gamepad. The defaults are for an
/// application that has no such support.
class ILumoraControllerInputSupport {
public:
    using ActionCallback = std::function<void(const InputContext&)>;

    virtual ~ILumoraControllerInputSupport() = default;

    Event<QVTControlScheme> ControlSchemeChangedEvent;
    Event<bool, std::string> InputActionMapChanged; ///< Whether it is enabled now, and its name.

    // Null if there is none.
    virtual InputAction* FindInputAction(std::string_view) { return nullptr; }
    virtual InputActionMap* FindInputActionMap(std::string_view) { return nullptr; }

    // The first two take a map's name without its "UI_".
    virtual void EnableActionMap(std::string_view) {}
    virtual void DisableActionMap(std::string_view) {}
    virtual bool IsActionMapEnabled(std::string_view) { return false; }
    virtual void ApplyLumoraInputActionMaps() {}

    /// A target has one callback for an action, which ends with it.
    virtual void RegisterActionCallback(std::string_view /*action*/, const Tracked*, ActionCallback) {}
    virtual void UnregisterActionCallback(std::string_view /*action*/, const Tracked*) {}

    virtual Sprite GetSpriteForInputAction(const InputAction*) const { return {}; }
    virtual void SelectSceneObject(SceneObject) {}
    virtual Gamepad* GetCurrentGamepad() const { return nullptr; }
    virtual QVTControlScheme GetCurrentControlScheme() const {
        throw std::logic_error("There is no control scheme without controller support");
    }
};

class NullLumoraControllerInputSupport : public ILumoraControllerInputSupport {};

} // namespace Corvanta
