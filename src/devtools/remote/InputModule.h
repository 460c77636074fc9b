#pragma once

#include "devtools/remote/WebSocketInput.h"
#include "engine/scene/Component.h"

namespace Corvanta::VLW::Debugging::Remote {

/// Feeds the remote pointer of a `WebSocketInput` into the UI's own pointer dispatch, as a finger, whatever
/// the window's focus. It takes nothing else from the source: the mouse, the keys and the gamepad already
/// reach the UI directly, and would arrive twice.
class InputModule : public Component {
public:
    /// The finger's id, clear of the ids that real touch screens give.
    static constexpr int kRemoteFingerId = 1'000'000;

    void SetSource(WebSocketInput& source) { m_Source = &source; }

    enum class InputMode { Mouse, Buttons };
    InputMode inputMode() const { return InputMode::Mouse; }

protected:
    void Update() override;

private:
    WebSocketInput* m_Source = nullptr;
    Vector2 m_LastMousePosition{}, m_MousePosition{};
    bool m_IsFingerDown = false;
};

} // namespace Corvanta::VLW::Debugging::Remote
