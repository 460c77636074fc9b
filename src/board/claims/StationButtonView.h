#pragma once

#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// The panel with the buttons for building a station. It is hidden until it is switched on.
class StationButtonView : public Component {
public:
    void SetEnabled(bool isEnabled) { Bindings().ShowSceneObject("Panel", isEnabled); }
    void SetStationInfo(int count, bool isInteractable);

private:
    BindingManager& Bindings() const { return *Object().GetComponent<BindingManager>(); }
};

} // namespace Corvanta
