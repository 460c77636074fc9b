#pragma once

#include "core/Event.h"

namespace Corvanta {

// TODO: Build the pause menu. Until then it never opens.
class PauseMenuView {
public:
    Action OnExitGameRequested, OnResignGameRequested;

    void ShowSettings(bool) {}
    bool IsPauseMenuOpen() const { return false; }
};

} // namespace Corvanta
