#pragma once

#include "core/Container.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// Binds the views of the "CardTable" template, which lies somewhere below `root`, with the theme manager
/// and the deck's bindings as "TrainDeckUI". They need an `ICardServices`, an `ICardHud` and an `ICardBoard`.
void InstallCardBindings(Container& container, SceneObject root);

} // namespace Corvanta
