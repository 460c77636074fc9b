#include "ui/screen/AspectRatioManager.h"

#include "engine/system/Screen.h"

namespace Corvanta {
namespace {

constexpr float kWidestFourThree = 1.45f, kWidestDefault = 16.0f / 9;
constexpr float kFallbackDpi = 72;

} // namespace

float AspectRatioManager::GetAspectRatio() {
    return float(Screen::Width()) / float(Screen::Height());
}

AspectRatioType AspectRatioManager::GetAspectRatioType() {
    const float ratio = GetAspectRatio();
    if (ratio <= kWidestFourThree)
        return AspectRatioType::FourThree;
    return ratio > kWidestDefault ? AspectRatioType::WideScreen : AspectRatioType::Default;
}

float ScreenDPI::GetScreenDPI() {
    return Screen::Dpi() > 0 ? Screen::Dpi() : kFallbackDpi;
}

} // namespace Corvanta
