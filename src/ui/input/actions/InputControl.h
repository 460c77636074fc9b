#pragma once

#include "engine/input/Input.h"

namespace Corvanta {

/// One button, stick or wheel that actions are bound to.
struct InputControl {
    std::string Name, DisplayName, Device;
    std::vector<std::string> Aliases;

    /// A button gives 1 in x while it is down. `gamepad` may be null.
    std::function<Vector2(const Gamepad* gamepad)> Read;

    /// A button performs its actions when it goes down; any other control whenever its value changes.
    bool IsButton = true;

    bool IsOnGamepad() const { return Device == "Gamepad"; }

    static const std::vector<InputControl>& All();

    /// Throws for a name that no control has.
    static const InputControl& Named(std::string_view name);
};

} // namespace Corvanta
