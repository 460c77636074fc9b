#include "hub/core/ui/CopiedToClipboardConfirmationUI.h"

#include "core/async/Wait.h"
#include "engine/scene/Fields.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(CopiedToClipboardConfirmationUI)

void CopiedToClipboardConfirmationUI::ReadFields(const Fields& fields) {
    fields.Require("panel", m_Panel);
    fields.Read("duration", m_Duration);
}

void CopiedToClipboardConfirmationUI::OnCreated() {
    m_Panel.SetActive(false);
}

void CopiedToClipboardConfirmationUI::ShowConfirmationWithDuration(int durationInSeconds) {
    if (IsShowing())
        return;
    m_Panel.SetActive(true);
    m_CurrentRoutine = StartRoutine(ShowFor(durationInSeconds));
}

Task<> CopiedToClipboardConfirmationUI::ShowFor(int durationInSeconds) {
    co_await WaitForSeconds(float(durationInSeconds));
    m_Panel.SetActive(false);
}

void CopiedToClipboardConfirmationUI::OnDisabled() {
    m_CurrentRoutine.Stop();
    m_Panel.SetActive(false);
}

} // namespace Corvanta::VLW::Hub
