#pragma once

#include "engine/scene/Assets.h"

namespace Corvanta::VLW::QrCodeGenerator {

/// The cache goes by the text alone: asking again in another size gives the picture made first.
Sprite Generate(const std::string& text, int width, int height, int qrVersion, bool disableQuiteZone,
                bool cache, bool forceRegenerate);

/// Black on white, rows from the top. A text too long for `qrVersion` gets the smallest version that holds
/// it.
std::vector<Colour> Encode(const std::string& text, int width, int height, int qrVersion,
                           bool disableQuiteZone);

} // namespace Corvanta::VLW::QrCodeGenerator
