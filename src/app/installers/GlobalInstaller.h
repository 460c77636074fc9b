#pragma once

#include "core/Container.h"

/// Binds what lives for the whole run, and loads the content tables. The platform must exist already.
namespace Corvanta::GlobalInstaller {

void InstallBindings(Container& project, const std::vector<std::string>& platformArguments);

} // namespace Corvanta::GlobalInstaller
