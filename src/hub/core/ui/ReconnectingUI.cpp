/*
 * Shows or hides the reconnecting view through its one bound panel, found afresh each call.
 */
#include "hub/core/ui/ReconnectingUI.h"

#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(ReconnectingUI)

void ReconnectingUI::ShowUI(bool isShow) {
    Object().GetComponent<UITools::BindingManager>()->ShowSceneObject("Panel", isShow);
}

} // namespace Corvanta::VLW::Hub
