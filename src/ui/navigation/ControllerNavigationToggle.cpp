/*
 * Keeps two toggles in opposite states, with only the one that is off open to a press. Setup
 * listens to both and applies the first state. Each later change runs OnTogggleChanged, which
 * calls the action, swaps the toggles' roles and leads the neighbours to the pressable one.
 */
#include "ui/navigation/ControllerNavigationToggle.h"

#include "engine/scene/Fields.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {
namespace {

void LinkTo(Toggle& toggle, const std::vector<Weak<Selectable>>& controls,
            Weak<Selectable> Navigation::* link) {
    // Controls in any other mode keep their links as they are.
    for (const auto& control : controls)
        if (control->Links.Mode == Navigation::ModeType::Explicit)
            control->Links.*link = &toggle;
}

} // namespace

CORVANTA_COMPONENT(ControllerNavigationToggle)

void ControllerNavigationToggle::ReadFields(const Fields& fields) {
    fields.Require("onToggle", m_OnToggle);
    fields.Require("offToggle", m_OffToggle);
    fields.Read("navigation", m_ActiveToggleNavigation.Mode);
    fields.Read("up", m_ActiveToggleNavigation.Up);
    fields.Read("down", m_ActiveToggleNavigation.Down);
    fields.Read("above", m_SelectablesAbove);
    fields.Read("below", m_SelectablesBelow);
}

void ControllerNavigationToggle::Setup(bool isOn, std::function<void(bool)> action) {
    // Only the listeners set here are replaced: those of the toggles' own components, such as a knob that
    // slides, stay.
    m_OnToggle->OnValueChanged.RemoveAll(this);
    m_OffToggle->OnValueChanged.RemoveAll(this);
    m_OnToggle->OnValueChanged.Add(this, [=, this](bool value) { OnTogggleChanged(value, action, true); });
    // The value is inverted, because switching this toggle on means that the whole switch is off.
    m_OffToggle->OnValueChanged.Add(this, [=, this](bool value) { OnTogggleChanged(!value, action, true); });
    OnTogggleChanged(isOn, action, false);
}

void ControllerNavigationToggle::OnTogggleChanged(bool isOn, const std::function<void(bool)>& action,
                                                  bool select) {
    Toggle& chosen = isOn ? *m_OnToggle : *m_OffToggle;
    Toggle& pressable = isOn ? *m_OffToggle : *m_OnToggle;
    chosen.SetOn(true, false);
    pressable.SetOn(false, false);
    Invoke(action, isOn);

    pressable.SetInteractable(true);
    pressable.Links = m_ActiveToggleNavigation;
    chosen.SetInteractable(false);
    chosen.Links = m_InactiveToggleNavigation;
    // The toggle just pressed can no longer be used, so the selection moves to the other, which is
    // interactable by now. Setup passes false and leaves the selection alone.
    if (select)
        m_InputManager->SelectSceneObject(pressable.Object());
    LinkTo(pressable, m_SelectablesAbove, &Navigation::Down);
    LinkTo(pressable, m_SelectablesBelow, &Navigation::Up);
}

} // namespace Corvanta
