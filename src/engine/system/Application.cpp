/*
 * Connects the program to its window, clipboard and browser through Qt. RaiseChanges compares the
 * window's state with the last one stored and raises events on a difference; the other functions
 * read or set that shared state. Quitting is only a stored exit status, which the run has to act
 * on.
 */
#include "engine/system/Application.h"

#include "core/Log.h"
#include "engine/qt/ApplicationState.h"
#include "engine/qt/Window.h"
#include "engine/system/StoredSettings.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace Corvanta {

void ApplicationState::RaiseChanges() {
    if (Window::Current().IsHeadless())
        return;
    const QQuickWindow& window = Window::Current().Native();
    // The new value is stored before the handlers run, so a handler that asks HasFocus gets the
    // current answer, and an unchanged state raises nothing.
    if (const bool hasFocus = window.isActive(); std::exchange(HasFocus, hasFocus) != hasFocus)
        Log::Catching([&] { Events.OnFocusChanged(hasFocus); });

    const bool isPaused = window.windowStates().testFlag(Qt::WindowMinimized) ||
                          QGuiApplication::applicationState() == Qt::ApplicationSuspended;
    if (std::exchange(IsPaused, isPaused) == isPaused)
        return;
    Log::Catching([&] { Events.OnPauseChanged(isPaused); });
    // Saving comes after the pause handlers, so settings they change are written too. Resuming
    // saves nothing.
    if (isPaused)
        Log::Catching([] { Engine::Current().ProjectContainer().Resolve<StoredSettings>().Save(); });
}

Application::Notices& Application::Events() {
    return ApplicationState::Current().Events;
}

bool Application::HasFocus() {
    return ApplicationState::Current().HasFocus;
}

void Application::Quit(int exitStatus) {
    ApplicationState::Current().ExitStatus = exitStatus;
}

bool Application::IsQuitting() {
    // The presence of a status counts, not its value, so quitting with 0 is noticed as well.
    return ApplicationState::Current().ExitStatus.has_value();
}

const Files::Path& Application::DataFolder() {
    return Engine::Current().Options().DataFolder;
}

std::string Application::Clipboard() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Application::SetClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(ToQt(text));
}

void Application::OpenUrl(std::string_view url) {
    // Addresses also come from servers, and any other scheme could start a program.
    const QUrl address(ToQt(url));
    // QUrl puts the scheme in lower case, so HTTPS passes too, while an address without a scheme
    // is refused. The test comes before the headless case, so both kinds of run refuse the same
    // addresses.
    if (!QStringList{"http", "https", "mailto"}.contains(address.scheme()))
        Log::Warning(fmt::format("Refused to open {0}", url));
    else if (Window::Current().IsHeadless())
        Log::Info(fmt::format("Opening {0}", url));
    else if (!QDesktopServices::openUrl(address))
        Log::Warning(fmt::format("No browser could open {0}", url));
}

} // namespace Corvanta
