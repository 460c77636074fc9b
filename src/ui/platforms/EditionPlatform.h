#pragma once

#include "ui/platforms/Platform.h"

namespace Corvanta {

/// Makes the platform that the edition's switches call for.
Platform& InitEditionPlatform(const PlatformHost& host);

} // namespace Corvanta
