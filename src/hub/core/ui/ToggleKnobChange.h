#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {
class Toggle;
}

namespace Corvanta::VLW::Hub {

/// A toggle drawn as a switch: its knob shows on one side when on and on the other when off.
///
/// Fields: `onKnob` and `offKnob`, the two knobs. The toggle is the one on this object.
class ToggleKnobChange : public Component {
public:
    /// Switches the toggle, which then moves the knob and tells its listeners.
    void SetToggleValue(bool isOn);
    void SetInteractable(bool isInteractable);

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;

private:
    void OnToggleValueChanged(bool isOn);

    Toggle* m_Toggle = nullptr;
    SceneObject m_OnKnob, m_OffKnob;
};

} // namespace Corvanta::VLW::Hub
