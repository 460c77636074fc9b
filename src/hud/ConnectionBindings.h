#pragma once

#include "core/Container.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// Binds what sees a game through a lost connection. `root` holds "ReconnectingUI" and "ConnectionPopupUI".
void InstallConnectionBindings(Container& container, SceneObject root);

} // namespace Corvanta
