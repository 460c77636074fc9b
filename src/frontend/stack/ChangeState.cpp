#include "frontend/stack/ChangeState.h"

#include "engine/scene/Fields.h"
#include "frontend/stack/FrontEndController.h"

namespace Corvanta {

CORVANTA_COMPONENT(ChangeState)

void ChangeState::ReadFields(const Fields& fields) {
    m_Button = Object().GetComponent<Button>();
    fields.Read("button", m_Button);
    fields.Require("state", m_State);
    fields.Read("pushStateType", m_PushStateType);
}

void ChangeState::ChangeStateCB() {
    if (m_PushStateType == PushStateType::Replace)
        m_FrontEndController->ReplaceState(m_State);
    else
        m_FrontEndController->PushState(m_State);
}

} // namespace Corvanta
