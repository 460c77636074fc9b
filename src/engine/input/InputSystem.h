#pragma once

#include "engine/Engine.h"
#include "engine/Subsystem.h"
#include "engine/input/DeviceEvent.h"
#include "engine/input/GamepadDevices.h"
#include "engine/input/Navigator.h"
#include "engine/input/PointerRouter.h"

#include <deque>

namespace Corvanta {

/// Queues what the devices report, and at the start of a frame turns it into state to poll and events for
/// the scene. What would undo a change of the same frame waits for the next, so that polling misses nothing.
class InputSystem : public Subsystem<InputSystem> {
public:
    explicit InputSystem(const EngineOptions& options);

    void Post(DeviceEvent::Any event);
    bool HasQueuedEvents() const { return !m_Queue.empty(); }
    void RunFrame();

    Gamepad* FindGamepad(int id) const;

    Input::Notices Events;
    Vector2 PointerPosition{}, ScrollDelta{};
    ButtonStates<PointerButton> PointerButtons;
    ButtonStates<std::string> Keys;
    std::string TypedText;
    std::vector<Touch> Touches;
    std::vector<std::unique_ptr<Gamepad>> Gamepads;
    GamepadDevices Devices;
    Navigator Navigation;

private:
    void BeginFrame();
    bool MustWait(const DeviceEvent::Any& event) const;

    void Apply(const DeviceEvent::Mouse& mouse);
    void Apply(const DeviceEvent::Finger& finger);
    void Apply(const DeviceEvent::Wheel& wheel);
    void Apply(const DeviceEvent::Key& key);
    void Apply(const DeviceEvent::PadConnection& connection);
    void Apply(const DeviceEvent::PadButton& button);
    void Apply(const DeviceEvent::PadStick& stick);
    void Apply(DeviceEvent::MouseLeft);
    void Apply(DeviceEvent::FocusLost);
    void MovePointer(DeviceEvent::Stroke stroke, Vector2 position, PointerButton button);

    std::deque<DeviceEvent::Any> m_Queue;
    PointerRouter m_Router;
    std::optional<int> m_FirstFinger;
    bool m_HasPointerChanged = false;
};

} // namespace Corvanta
