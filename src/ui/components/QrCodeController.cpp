/*
 * Makes a 256 by 256 QR picture with no quiet zone, reusing the cached one for a text seen before,
 * and puts it on the image.
 */
#include "ui/components/QrCodeController.h"

namespace Corvanta {

CORVANTA_COMPONENT(QrCodeController)

void QrCodeController::SetQrCode(const std::string& text) {
    constexpr int kPixels = 256, kVersion = 4;
    m_Image->SetSprite(VLW::QrCodeGenerator::Generate(text, kPixels, kPixels, kVersion,
                                                      /*disableQuiteZone=*/true, /*cache=*/true,
                                                      /*forceRegenerate=*/false));
}

} // namespace Corvanta
