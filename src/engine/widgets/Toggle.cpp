/*
 * Keeps an on or off state in the "checked" property and, when switched on, switches off the
 * others of its group.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(Toggle)

void Toggle::ReadFields(const Fields& fields) {
    Selectable::ReadFields(fields);
    fields.Read("group", m_Group);
}

bool Toggle::IsOn() const {
    return Object().PropertyAs<bool>("checked");
}

void Toggle::SetOn(bool isOn, bool notify) {
    if (isOn == IsOn())
        return;
    Object().SetProperty("checked", isOn);
    // The others report their change before this one does. Toggles below the group that name a
    // different one are left alone.
    if (isOn && m_Group)
        for (Toggle* other : m_Group.GetComponentsInChildren<Toggle>(true))
            if (other != this && other->m_Group == m_Group)
                other->SetOn(false, notify);
    if (notify)
        OnValueChanged(isOn);
}

void Toggle::OnSubmit() {
    // In a group this asks for "on", which changes nothing if it is on already.
    if (IsInteractable())
        SetOn(m_Group || !IsOn());
}

} // namespace Corvanta
