#pragma once

#include "core/Container.h"
#include "engine/scene/SceneObject.h"
#include "session/viewstates/GameViewState.h"

namespace Corvanta {

/// Binds all that plays a game unseen, apart from the game state and the local player. The container also
/// needs an `IGameExit`; with an `IGameTable` and the view states of the turns, the game is shown.
void InstallSessionBindings(Container& container);

/// The view states that show the game on the table, and what only they use. They need the table's views.
void InstallViewStateBindings(Container& container, SceneObject root);

template <std::derived_from<GameViewState>... States>
void BindViewStates(Container& container) {
    (container.Bind<States>().template AlsoAs<GameViewState>(), ...);
}

} // namespace Corvanta
