/*
 * Turns a submit into one of two events, chosen by whether the button is interactable at that
 * moment.
 */
#include "engine/widgets/Button.h"

namespace Corvanta {

CORVANTA_COMPONENT(Button)

void Button::OnSubmit() {
    (IsInteractable() ? OnClick : OnDisabledClick)();
}

} // namespace Corvanta
