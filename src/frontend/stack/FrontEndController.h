#pragma once

#include "engine/scene/Component.h"
#include "frontend/stack/FrontEndViewStateType.h"

namespace Corvanta {

// TODO: the stack of menu screens.
class FrontEndController : public Component {
public:
    void PushState(FrontEndViewStateType) {}
    void ReplaceState(FrontEndViewStateType) {}
};

} // namespace Corvanta
