#include "hub/core/ui/HubClipboardManager.h"

#include "engine/system/Application.h"

namespace Corvanta::VLW::Hub::HubClipboardManager {

void CopyToClipboard(std::string_view contents) {
    Application::SetClipboard(contents);
}

std::string GetClipboardContents() {
    return Application::Clipboard();
}

} // namespace Corvanta::VLW::Hub::HubClipboardManager
