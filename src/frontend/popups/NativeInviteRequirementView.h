#pragma once

#include "core/Event.h"

namespace Corvanta {

// TODO: Ask whether to leave the game for a console invitation. Until then nobody asks.
class NativeInviteRequirementView {
public:
    Event<> ExitGameRequested;
};

} // namespace Corvanta
