#include "ui/platforms/EditionPlatform.h"

#include "app/switches/PlatformChecker.h"
#include "ui/platforms/DesktopPlatforms.h"
#include "ui/platforms/MobilePlatform.h"
#include "ui/platforms/consoles/CorvantaPS4Platform.h"
#include "ui/platforms/consoles/SwitchPlatform.h"

namespace Corvanta {

Platform& InitEditionPlatform(const PlatformHost& host) {
    if (PlatformChecker::IsEditor())
        return Platform::Init<CorvantaEditorPlatform>(host);
    if (PlatformChecker::IsSwitch())
        return Platform::Init<CorvantaSwitchPlatform>(host);
    if (PlatformChecker::IsPs4() || PlatformChecker::IsPs5())
        return Platform::Init<CorvantaPS4Platform>(host);
    if (PlatformChecker::IsStandalone())
        return Platform::Init<CorvantaDesktopPlatform>(host);
    return Platform::Init<CorvantaMobilePlatform>(host);
}

} // namespace Corvanta
