/*
 * Turns a text into a QR picture by sampling the code's modules once per pixel. Generate looks in
 * a cache shared by all callers before it calls Encode.
 */
#include "ui/components/QrCodeGenerator.h"

#include <qrcodegen.hpp>

#include <map>

namespace Corvanta::VLW::QrCodeGenerator {
namespace {

constexpr int kQuietZoneModules = 4;

std::map<std::string, Sprite> s_CachedTextures;

} // namespace

Sprite Generate(const std::string& text, int width, int height, int qrVersion, bool disableQuiteZone,
                bool cache, bool forceRegenerate) {
    // The lookup happens even when cache is false, which only stops a new picture from being
    // stored.
    if (!forceRegenerate && s_CachedTextures.contains(text))
        return s_CachedTextures.at(text);
    const Sprite texture =
        Sprite::FromPixels(width, height, Encode(text, width, height, qrVersion, disableQuiteZone));
    if (cache)
        s_CachedTextures[text] = texture;
    return texture;
}

std::vector<Colour> Encode(const std::string& text, int width, int height, int qrVersion,
                           bool disableQuiteZone) {
    using qrcodegen::QrCode;
    // qrVersion is the smallest version tried. Text that does not fit even the largest makes the
    // library throw.
    const auto code =
        QrCode::encodeSegments(qrcodegen::QrSegment::makeSegments(text.c_str()), QrCode::Ecc::LOW, qrVersion);
    const int margin = disableQuiteZone ? 0 : kQuietZoneModules, modules = code.getSize() + 2 * margin;

    std::vector<Colour> pixels;
    // Version 4 has 33 modules, so at width 256 without a margin, x = 255 reads module 32, the
    // last. With the margin, x = 0 reads module -4, which the library reports as light.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(code.getModule(x * modules / width - margin, y * modules / height - margin)
                                 ? Colour{0, 0, 0}
                                 : Colour{});
    return pixels;
}

} // namespace Corvanta::VLW::QrCodeGenerator
