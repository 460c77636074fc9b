#pragma once

#include "engine/input/DeviceEvent.h"

namespace Corvanta {

/// The gamepads that are plugged into this computer.
class GamepadDevices {
public:
    explicit GamepadDevices(bool isEnabled);
    GamepadDevices(const GamepadDevices&) = delete;
    ~GamepadDevices();

    std::vector<DeviceEvent::Any> Poll() const;
    void SetRumble(int id, float lowMotor, float highMotor) const;

private:
    bool m_IsOpen;
};

} // namespace Corvanta
