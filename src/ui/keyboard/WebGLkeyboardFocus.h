#pragma once

#include "engine/widgets/InputField.h"

namespace Corvanta {

/// In the browser the page does the typing, and sends the text here for the field on this object.
class WebGLkeyboardFocus : public Component {
public:
    void ReceiveInputData(std::string_view text) const;
};

} // namespace Corvanta
