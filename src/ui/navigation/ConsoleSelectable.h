#pragma once

#include "core/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// Tells when its object is selected with a gamepad, and shows the field `highlight` meanwhile.
class ConsoleSelectable : public Component, public ISelectionHandler {
public:
    Event<bool> OnSelectionStateChanged;

    void OnSelect() override { SetSelected(true); }
    void OnDeselect() override { SetSelected(false); }

protected:
    void ReadFields(const Fields& fields) override;
    void OnDisabled() override { ShowHighlight(false); }

private:
    void SetSelected(bool isSelected);
    void ShowHighlight(bool show) const;

    SceneObject m_Highlight;
};

} // namespace Corvanta
