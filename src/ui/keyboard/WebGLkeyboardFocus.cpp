/*
 * Passes text from the page to this object's InputField, which must exist.
 */
#include "ui/keyboard/WebGLkeyboardFocus.h"

namespace Corvanta {

CORVANTA_COMPONENT(WebGLkeyboardFocus)

void WebGLkeyboardFocus::ReceiveInputData(std::string_view text) const {
    Weak(Object().GetComponent<InputField>())->SetValue(text);
}

} // namespace Corvanta
