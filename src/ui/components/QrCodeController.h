#pragma once

#include "engine/widgets/Image.h"
#include "ui/components/QrCodeGenerator.h"

namespace Corvanta {

/// Shows a text as a QR code, in the picture that it sits on.
class QrCodeController : public Component {
public:
    void SetQrCode(const std::string& text);

protected:
    void ReadFields(const Fields&) override { m_Image = Object().GetComponent<Image>(); }

private:
    Weak<Image> m_Image;
};

} // namespace Corvanta
