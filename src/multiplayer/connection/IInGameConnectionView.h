#pragma once

#include "core/Event.h"

namespace Corvanta {

/// What the player sees of a lost connection.
class IInGameConnectionView {
public:
    virtual ~IInGameConnectionView() = default;

    Event<> OnReconnectPressed, OnQuitPressed;

    /// A developer's keys pretend that the internet has come or gone.
    Event<bool> OnReachabilitySimulated;

    virtual void ShowReconnecting(bool isShown, bool isCompanionGame) = 0;
    virtual void ShowConnectionPopup(bool isShown) = 0;

    /// Gives the gamepad's selection back to the game.
    virtual void FocusGame() = 0;
};

} // namespace Corvanta
