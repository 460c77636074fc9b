#include "hub/core/ui/ToggleKnobChange.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Toggle.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(ToggleKnobChange)

void ToggleKnobChange::ReadFields(const Fields& fields) {
    fields.Require("onKnob", m_OnKnob);
    fields.Require("offKnob", m_OffKnob);
}

// The handler dies with this component, so nothing needs removing when it goes.
void ToggleKnobChange::OnCreated() {
    m_Toggle = &*Weak(Object().GetComponent<Toggle>());
    m_Toggle->OnValueChanged.Add(this, &ToggleKnobChange::OnToggleValueChanged);
    OnToggleValueChanged(m_Toggle->IsOn());
}

void ToggleKnobChange::SetToggleValue(bool isOn) {
    m_Toggle->SetOn(isOn);
}

void ToggleKnobChange::SetInteractable(bool isInteractable) {
    m_Toggle->SetInteractable(isInteractable);
}

void ToggleKnobChange::OnToggleValueChanged(bool isOn) {
    m_OnKnob.SetActive(isOn);
    m_OffKnob.SetActive(!isOn);
}

} // namespace Corvanta::VLW::Hub
