#pragma once

#include "core/Container.h"

/// Binds what lives for the whole run, and loads the content tables. The platform must exist already.
namespace Corvanta::GlobalInstaller {

void InstallBindings(Container& project, const std::vector<std::string>& platformArguments);

/// The multiplayer client, with the live service's settings in a build that players install and the
/// development service's in any other.
void InstallMultiplayerClient(Container& project);

} // namespace Corvanta::GlobalInstaller
