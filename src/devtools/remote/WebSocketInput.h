#pragma once

#include "engine/input/Input.h"

#include <optional>

namespace Corvanta::VLW::Debugging::Remote {

/// A pointer pressed and released from outside the program, which the UI reads as the first finger.
/// While pressed, every frame reports a fresh Began touch; after a release, one frame reports the Ended
/// touch.
class WebSocketInput {
public:
    /// Presses at `position`, in screen pixels.
    void SetInput(float x, float y);
    void Release();

    bool GetMouseButtonDown(PointerButton) const { return m_Down; }
    bool GetMouseButtonUp(PointerButton) const { return m_Released; }
    bool GetMouseButton(PointerButton button) const { return m_Down && button == PointerButton::Left; }
    Vector2 MousePosition() const { return m_Position; }

    int TouchCount() const { return m_Down || m_Released ? 1 : 0; }
    /// Index 0 is the remote finger while pressed or just released; any other is the device's.
    std::optional<Touch> GetTouch(int index) const;

    /// Ends the released state once its frame has been read.
    void EndFrame();

private:
    bool m_Down = false;
    Vector2 m_Position{};
    bool m_Released = false;
};

} // namespace Corvanta::VLW::Debugging::Remote
