#pragma once

#include "core/Container.h"

namespace Corvanta {

/// Binds the edition's `ICorvantaInput` and `IInputIconManager`. In the controller edition the first is also
/// bound as `CorvantaInputManager`, and serves the hub.
void InstallInputBindings(Container& container, const std::vector<std::string>& arguments = {});

} // namespace Corvanta
