#pragma once

#include "core/Event.h"

#include <memory>

namespace Corvanta::VLW::Hub {

/// In pixels: the centre, with y from the bottom of the screen, and the size. A height of 0 is no keyboard.
struct KeyboardArea {
    float X = 0, Y = 0, Width = 0, Height = 0;
};

/// The part of the screen that an on-screen keyboard covers, so that the chat and the hub's sheet can
/// move above it.
class IKeyboardAreaProvider {
public:
    virtual ~IKeyboardAreaProvider() = default;

    virtual KeyboardArea CoveredArea() const = 0;
    /// Once the keyboard is fully open; at once without one. Nothing while an earlier wait runs.
    virtual void WaitForKeyboardFullyOpened(Action onComplete) = 0;
    /// Ends a wait without calling it.
    virtual void StopRoutines() = 0;
};

/// The hub's screens lie in the window, and no keyboard of ours covers any of it: the height is always 0,
/// so every wait ends at once.
class EngineKeyboardAreaProvider : public IKeyboardAreaProvider {
public:
    KeyboardArea CoveredArea() const override;
    void WaitForKeyboardFullyOpened(Action onComplete) override { Invoke(onComplete); }
    void StopRoutines() override {}
};

namespace KeyboardAreaProviderBase {
std::unique_ptr<IKeyboardAreaProvider> CreateForPlatform();
}

} // namespace Corvanta::VLW::Hub
