#pragma once

#include "ui/platforms/Platform.h"

namespace Corvanta::VLW::Platforms {

/// A phone offers no user, friends or lobbies of its own.
class MobilePlatform : public Platform {};

} // namespace Corvanta::VLW::Platforms

namespace Corvanta {
using CorvantaMobilePlatform = VLW::Platforms::MobilePlatform;
}
