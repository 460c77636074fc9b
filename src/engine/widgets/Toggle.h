#pragma once

#include "engine/widgets/Selectable.h"

namespace Corvanta {

/// Field: `group`, an item above it. Of the toggles that name the same group only one is on, and a click
/// does not switch that one off.
class Toggle : public Selectable {
public:
    bool IsOn() const;
    void SetOn(bool isOn, bool notify = true);

    Event<bool> OnValueChanged;

    void OnSubmit() override;

protected:
    void ReadFields(const Fields& fields) override;

private:
    SceneObject m_Group;
};

} // namespace Corvanta
