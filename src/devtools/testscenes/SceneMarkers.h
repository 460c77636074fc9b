#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// Marks a scene whose frame rate a developer wants to watch. It has no data and does nothing itself.
class FPSDisplay : public Component {};

/// Marks a scene that the test-automation server drives. It has no data and does nothing itself.
class TestServerHelper : public Component {};

} // namespace Corvanta
