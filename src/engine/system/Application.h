#pragma once

#include "core/Event.h"
#include "core/io/Files.h"

#include <string>
#include <string_view>

/// The program as the operating system sees it.
namespace Corvanta::Application {

struct Notices {
    Event<bool> OnFocusChanged;
    Event<bool> OnPauseChanged; ///< Paused means minimised or suspended.
    Event<> OnQuitting;         ///< Everything is still alive, and the settings are saved afterwards.
};
Notices& Events();

bool HasFocus();

/// Ends the run after this frame. Closing the window, SIGINT and SIGTERM do the same.
void Quit(int exitStatus = 0);
bool IsQuitting();

const Files::Path& DataFolder();

std::string Clipboard();
void SetClipboard(std::string_view text);

/// Opens a web or mail address, and refuses any other. A headless engine only logs the address.
void OpenUrl(std::string_view url);

} // namespace Corvanta::Application
