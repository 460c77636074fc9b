#pragma once

#include <string>
#include <string_view>

/// The system clipboard, as the hub copies a friend code to it.
namespace Corvanta::VLW::Hub::HubClipboardManager {

void CopyToClipboard(std::string_view contents);
std::string GetClipboardContents();

} // namespace Corvanta::VLW::Hub::HubClipboardManager
