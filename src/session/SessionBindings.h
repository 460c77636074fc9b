#pragma once

#include "core/Container.h"
#include "session/viewstates/GameViewState.h"

namespace Corvanta {

/// Binds all that plays a game unseen, apart from the game state and the local player. The container also
/// needs an `IGameExit`; with an `IGameTable` and the view states of the turns, the game is shown.
void InstallSessionBindings(Container& container);

/// The states that show the turns on the table's views, which the container must then hold.
void InstallTurnViewStates(Container& container);

template <std::derived_from<GameViewState>... States>
void BindViewStates(Container& container) {
    (container.Bind<States>().template AlsoAs<GameViewState>(), ...);
}

} // namespace Corvanta
