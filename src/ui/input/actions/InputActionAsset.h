#pragma once

#include "core/Event.h"
#include "engine/Math.h"

#include <deque>
#include <string>

namespace Corvanta {

struct InputAction;
struct InputControl;

/// What an action's callback is told.
struct InputContext {
    const InputAction& Action;

    /// Of a stick, also as it returns to rest; a button gives (1, 0).
    Vector2 Value;
};

struct InputActionMap {
    std::string Name;
    bool IsEnabled = false;
};

struct InputAction {
    std::string Name;
    std::vector<const InputActionMap*> Maps;
    const InputControl* Control = nullptr;
    bool IsControlHeld = false;
    Vector2 ControlValue{}; ///< As last read, enabled or not.

    Event<const InputContext&> Performed;

    /// While any of its maps is.
    bool IsEnabled() const;
    bool IsPressed() const { return IsControlHeld && IsEnabled(); }

    /// Where its stick is now, for a screen that follows a held stick each frame rather than its changes.
    /// Nothing while it is disabled.
    Vector2 ReadValue() const { return IsEnabled() ? ControlValue : Vector2(0); }
};

/// Every action map and action of the game, and the control that each action is bound to. A screen's actions
/// lie in its map; the shared ones lie in both the menus' and the game's core map.
class InputActionAsset {
public:
    InputActionAsset();

    // Null if there is none.
    InputActionMap* FindMap(std::string_view name);
    InputAction* FindAction(std::string_view name);

    std::deque<InputActionMap> Maps;
    std::deque<InputAction> Actions;

private:
    std::vector<const InputActionMap*> MapsOfScreen(const std::string& screen);
};

} // namespace Corvanta
