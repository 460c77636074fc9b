#include "hub/core/ui/KeyboardAreaProvider.h"

#include "engine/system/Screen.h"

namespace Corvanta::VLW::Hub {

KeyboardArea EngineKeyboardAreaProvider::CoveredArea() const {
    const float width = float(Screen::Width());
    return {.X = width * 0.5f, .Y = 0, .Width = width, .Height = 0};
}

std::unique_ptr<IKeyboardAreaProvider> KeyboardAreaProviderBase::CreateForPlatform() {
    return std::make_unique<EngineKeyboardAreaProvider>();
}

} // namespace Corvanta::VLW::Hub
