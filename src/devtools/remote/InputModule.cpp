#include "devtools/remote/InputModule.h"

#include "engine/input/InputSystem.h"

namespace Corvanta::VLW::Debugging::Remote {

void InputModule::Update() {
    if (!m_Source)
        return;
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = m_Source->MousePosition();
    if (const std::optional<Touch> touch =
            m_Source->TouchCount() > 0 ? m_Source->GetTouch(0) : std::nullopt) {
        using DeviceEvent::Stroke;
        auto post = [&](Stroke stroke) {
            InputSystem::Current().Post(DeviceEvent::Finger{stroke, touch->Position, kRemoteFingerId});
        };
        // Each frame of a held remote pointer reports a new press; our dispatch wants one press, and moves.
        if (touch->Phase == Touch::PhaseType::Began) {
            if (!m_IsFingerDown)
                post(Stroke::Down);
            else if (m_MousePosition != m_LastMousePosition)
                post(Stroke::Move);
            m_IsFingerDown = true;
        } else if (touch->Phase == Touch::PhaseType::Ended && m_IsFingerDown) {
            post(Stroke::Up);
            m_IsFingerDown = false;
        }
    }
    m_Source->EndFrame();
}

} // namespace Corvanta::VLW::Debugging::Remote
