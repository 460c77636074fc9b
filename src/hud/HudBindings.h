#pragma once

#include "core/Container.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// Binds the HUD and its overlays, whose templates lie somewhere below `root`. They need an `IHudBoard`, a
/// `PauseMenuView`, the cards and the session.
void InstallHudBindings(Container& container, SceneObject root);

} // namespace Corvanta
