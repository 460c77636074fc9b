#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(AspectRatioType, Default, FourThree, WideScreen)

/// The shape of the screen as it is now.
namespace AspectRatioManager {

float GetAspectRatio();

/// Exactly 16:9 is still `Default`.
AspectRatioType GetAspectRatioType();

} // namespace AspectRatioManager

namespace ScreenDPI {

/// 72 if the display does not say.
float GetScreenDPI();

} // namespace ScreenDPI
} // namespace Corvanta
