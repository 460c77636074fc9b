/*
 * Reads SDL's game controllers and translates their events into the engine's own DeviceEvent
 * values. The constructor starts SDL's controller subsystem if asked to, and m_IsOpen remembers
 * whether that worked; without it, Poll returns an empty list and SetRumble does nothing. Poll
 * drains SDL's queue on every call and turns each event it knows into an entry of the returned
 * list. Pads go by SDL's instance id throughout, and devices are looked up by that id when needed,
 * so no handle is stored here.
 */
#include "engine/input/GamepadDevices.h"

#include <SDL.h>

namespace Corvanta {
namespace {

using enum GamepadButton;
using Events = std::vector<DeviceEvent::Any>;

constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, South},
    {SDL_CONTROLLER_BUTTON_B, East},
    {SDL_CONTROLLER_BUTTON_X, West},
    {SDL_CONTROLLER_BUTTON_Y, North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, RightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, Select},
    {SDL_CONTROLLER_BUTTON_START, Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, RightStickPress},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DpadRight}};

/// A rumble lasts until it is changed, or for as long as the driver allows.
constexpr Uint32 kRumbleMilliseconds = 0xFFFF;

bool Open() {
    // Must come before the subsystem starts. Otherwise SDL catches SIGINT and SIGTERM and turns
    // them into quit events, which Poll would drop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void AddConnection(Events& events, int deviceIndex) {
    // SDL sends button and axis events only for controllers that have been opened.
    if (SDL_GameController* device = SDL_GameControllerOpen(deviceIndex)) {
        const char* name = SDL_GameControllerName(device);
        // An added device is reported by its index, which shifts as devices come and go, so the
        // event carries the lasting instance id instead.
        events.push_back(
            DeviceEvent::PadConnection{SDL_JoystickGetDeviceInstanceID(deviceIndex), name ? name : "", true});
    }
}

void AddButton(Events& events, const SDL_ControllerButtonEvent& event) {
    for (const auto& [theirs, ours] : kButtons)
        if (theirs == event.button)
            events.push_back(DeviceEvent::PadButton{event.which, ours, event.state == SDL_PRESSED});
}

void AddAxis(Events& events, const SDL_ControllerAxisEvent& event) {
    // Triggers are axes to SDL but buttons here, down beyond half their travel: 16383 is still up,
    // 16384 is down.
    if (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const GamepadButton trigger =
            event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? LeftTrigger : RightTrigger;
        events.push_back(
            DeviceEvent::PadButton{event.which, trigger, event.value > SDL_JOYSTICK_AXIS_MAX / 2});
        return;
    }
    // An SDL event tells of one axis only, so both are read to report the whole position. SDL's y
    // points down, hence the minus sign below.
    const auto read = [device = SDL_GameControllerFromInstanceID(event.which)](SDL_GameControllerAxis axis) {
        return float(SDL_GameControllerGetAxis(device, axis)) / SDL_JOYSTICK_AXIS_MAX;
    };
    const bool isLeft = event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_LEFTY;
    events.push_back(
        DeviceEvent::PadStick{event.which,
                              isLeft ? GamepadStick::Left : GamepadStick::Right,
                              {read(isLeft ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX),
                               -read(isLeft ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY)}});
}

} // namespace

GamepadDevices::GamepadDevices(bool isEnabled) : m_IsOpen(isEnabled && Open()) {}

GamepadDevices::~GamepadDevices() {
    if (m_IsOpen)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Events GamepadDevices::Poll() const {
    Events events;
    for (SDL_Event event; m_IsOpen && SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: AddConnection(events, event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal `which` is already the instance id, unlike the index that comes with an
            // added device.
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            events.push_back(DeviceEvent::PadConnection{event.cdevice.which, "", false});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: AddButton(events, event.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: AddAxis(events, event.caxis); break;
        }
    }
    return events;
}

void GamepadDevices::SetRumble(int id, float lowMotor, float highMotor) const {
    // Clamping first keeps the conversion within 16 bits: 0.5 gives 32767, and 3 gives 65535 just
    // as 1 does.
    const auto strength = [](float motor) { return Uint16(Clamp01(motor) * SDL_MAX_UINT16); };
    if (SDL_GameController* device = m_IsOpen ? SDL_GameControllerFromInstanceID(id) : nullptr)
        SDL_GameControllerRumble(device, strength(lowMotor), strength(highMotor), kRumbleMilliseconds);
}

} // namespace Corvanta
