/*
 * Delays the continue button's pulse by one frame; the optional animator is checked when the pulse
 * is asked for and again after the wait, since the weak reference may have emptied meanwhile.
 */
#include "frontend/play/GameLobbyUI.h"

#include "core/async/Wait.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(GameLobbyUI)

void GameLobbyUI::ReadFields(const Fields& fields) {
    BindingManager::ReadFields(fields);
    fields.Read("animator", m_Animator);
}

void GameLobbyUI::SetContinueButtonPulse(bool isPulsing) {
    if (m_Animator)
        SetPulseNextFrame(isPulsing);
}

Task<> GameLobbyUI::SetPulseNextFrame(bool isPulsing) {
    co_await NextFrame();
    if (m_Animator)
        m_Animator->SetBool(kPulse, isPulsing);
}

} // namespace Corvanta
