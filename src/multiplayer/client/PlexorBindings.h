#pragma once

#include "core/Container.h"

namespace Corvanta::Plexor::Client::PlexorBindings {

/// Binds the whole multiplayer client: the online and offline adapters and push channels, each under its
/// class and its interface. It needs the engine's network services, the storage, the service addresses
/// and the player's credentials.
void InstallBindings(Container& container);

} // namespace Corvanta::Plexor::Client::PlexorBindings
