#pragma once

#include "engine/input/DeviceEvent.h"

/// Devices that a program operates. What they report enters where a person's input does, and takes effect
/// with the next frames. Positions are screen pixels.
namespace Corvanta::VirtualInput {

using DeviceEvent::Stroke;

void Mouse(Stroke stroke, Vector2 position, PointerButton button = PointerButton::Left);
void Wheel(Vector2 position, float steps);
void Finger(Stroke stroke, Vector2 position, int id);

/// Throws `std::invalid_argument` for a name that no key has.
void Key(std::string_view name, bool isDown);
void Type(std::string_view text);

// The virtual gamepad is plugged in by its first use.
void PadButton(GamepadButton button, bool isDown);
void PadStick(GamepadStick stick, Vector2 position);
void SetPadConnected(bool isConnected);

/// Steps frames until all that was reported has taken effect.
void Deliver();

} // namespace Corvanta::VirtualInput
