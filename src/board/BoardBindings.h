#pragma once

#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// Binds the game scene's part of the board: the views of the templates "BoardMarkers" and "BoardFlights"
/// under `root`, the pins, the cards' way to them, and their way to the HUD.
void InstallBoardBindings(Container& container, SceneObject root);

} // namespace Corvanta
