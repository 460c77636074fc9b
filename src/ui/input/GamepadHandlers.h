#pragma once

#include "core/async/Task.h"
#include "ui/input/actions/PlayerInput.h"

namespace Corvanta {

class IDeviceRumbler {
public:
    enum class ERumbleMode { Soft, Hard };

    virtual ~IDeviceRumbler() = default;
    virtual void Rumble(ERumbleMode mode) = 0;
};

/// A platform's rules for gamepads: which one is the player's, and what happens when it is lost.
class PlatformGamepadHandler : public IDeviceRumbler, public TaskOwner {
public:
    explicit PlatformGamepadHandler(PlayerInput& playerInput);

    virtual void Init() = 0;
    virtual void SetCurrentGamepad(Gamepad* gamepad);

    /// Cuts the previous rumble short.
    void Rumble(ERumbleMode mode) override;

    Event<> onControlsChanged;
    Event<const InputContext&> onActionTriggered;

protected:
    void ForwardNotifications();
    void LogLostDevices();

    PlayerInput& m_PlayerInput;

private:
    struct SRumblePreset {
        float FreqLow, FreqHigh, Duration;
    };
    static constexpr SRumblePreset m_SoftRumble{0.25f, 0.5f, 0.3f}, m_HardRumble{1, 1, 0.3f};

    Task<> RumbleRoutine(Weak<Gamepad> gamepad, SRumblePreset preset);

    Task<> m_RumbleRoutine;
};

/// For computers: whichever device is picked up is the player's.
class EditorGamepadHandler : public PlatformGamepadHandler {
public:
    using PlatformGamepadHandler::PlatformGamepadHandler;
    void Init() override;
};

/// On a console the system says whose gamepad it is, and may say that there is none.
class ConsoleGamepadHandler : public PlatformGamepadHandler {
public:
    using PlatformGamepadHandler::PlatformGamepadHandler;
    void SetCurrentGamepad(Gamepad* gamepad) override;
};

class XBoxGamepadHandler : public ConsoleGamepadHandler {
public:
    using ConsoleGamepadHandler::ConsoleGamepadHandler;
    void Init() override;
};

class PS4GamepadHandler : public ConsoleGamepadHandler {
public:
    using ConsoleGamepadHandler::ConsoleGamepadHandler;
    void Init() override;
};

} // namespace Corvanta
