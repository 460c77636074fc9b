#pragma once

#include "core/Event.h"
#include "core/async/Task.h"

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

/// The wait that every provider shares: once a frame it asks whether the keyboard covers anything yet.
class KeyboardAreaProviderBase : public IKeyboardAreaProvider, public TaskOwner {
public:
    /// An Android device's own provider there, and the engine's everywhere else.
    static std::unique_ptr<IKeyboardAreaProvider> CreateForPlatform();

    void WaitForKeyboardFullyOpened(Action onComplete) override;
    void StopRoutines() override { m_Routine.Stop(); }

protected:
    /// Without one there is nothing to wait for.
    virtual bool HasTouchKeyboard() const = 0;

private:
    Task<> WaitUntilCovered(Action onComplete);

    Task<> m_Routine;
};

/// The hub's screens lie in the window, and no keyboard of ours covers any of it: the height is always 0,
/// so every wait ends at once.
class EngineKeyboardAreaProvider : public KeyboardAreaProviderBase {
public:
    KeyboardArea CoveredArea() const override;
    /// A strip of 650 pixels across the bottom: what a phone's keyboard takes, for trying a layout on a
    /// desktop.
    static KeyboardArea EditorCoveredArea();

protected:
    bool HasTouchKeyboard() const override { return false; }
};

/// What an Android device says of its window: the frame that the system leaves visible, which shrinks
/// from the bottom while the keyboard is open.
class IVisibleDisplayFrame {
public:
    virtual ~IVisibleDisplayFrame() = default;
    virtual bool HasTouchKeyboard() const = 0;
    virtual int VisibleWidth() const = 0;
    virtual int VisibleHeight() const = 0;
    virtual int ScreenHeight() const = 0;
};

/// Off a device, the whole window is visible and no keyboard of the system's ever covers it.
class WindowDisplayFrame : public IVisibleDisplayFrame {
public:
    bool HasTouchKeyboard() const override { return false; }
    int VisibleWidth() const override;
    int VisibleHeight() const override { return ScreenHeight(); }
    int ScreenHeight() const override;
};

/// Every screen row outside the visible frame counts as covered, read afresh each time.
class AndroidKeyboardAreaProvider : public KeyboardAreaProviderBase {
public:
    explicit AndroidKeyboardAreaProvider(std::unique_ptr<IVisibleDisplayFrame> frame)
        : m_Frame(std::move(frame)) {}

    KeyboardArea CoveredArea() const override;

protected:
    bool HasTouchKeyboard() const override { return m_Frame->HasTouchKeyboard(); }

private:
    std::unique_ptr<IVisibleDisplayFrame> m_Frame;
};

} // namespace Corvanta::VLW::Hub
