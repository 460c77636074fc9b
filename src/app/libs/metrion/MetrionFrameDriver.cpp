/*
 * Turns the engine's application events and a one-second timer into the signals that the Metrion
 * client and dispatcher subscribe to. The constructor hooks up focus, pause and quit and starts
 * the timer loop. DescribeDevice collects the device facts for a session's first event, and needs
 * an installed library host for the version.
 */
#include "app/libs/metrion/MetrionFrameDriver.h"

#include "app/libs/host/LibraryHost.h"
#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "ui/platforms/Platform.h"

#include <sys/utsname.h>

namespace Corvanta::Metrion::Client {

MetrionFrameDriver::MetrionFrameDriver() {
    Application::Events().OnFocusChanged.Add(this,
                                             [this](bool hasFocus) { OnApplicationFocusChanged(hasFocus); });
    Application::Events().OnPauseChanged.Add(this,
                                             [this](bool isPaused) { OnApplicationPausedChanged(isPaused); });
    Application::Events().OnQuitting.Add(this, [this] { OnQuit(); });
    KeepTicking();
}

Task<> MetrionFrameDriver::KeepTicking() {
    for (;;) {
        co_await Delay(TimeSpan::FromSeconds(1));
        // Caught inside the loop, so a subscriber that throws does not end the ticking. The next
        // delay starts only after the subscribers return, so ticks are slightly more than a second
        // apart.
        Log::Catching([this] { OnOncePerSecondUpdate(); });
    }
}

Events::DeviceFacts MetrionFrameDriver::DescribeDevice() const {
    // Zeroed, so the fields are empty strings should uname fail.
    utsname system{};
    uname(&system);
    // Has fractions, which the casts below cut off: 1079.6 becomes 1079.
    const Vector2 safeSize = Screen::SafeArea().Size();
    return {
        .EngineVersion = ILibraryHost::Current().Version(), // The engine is released with the game.
        .Platform = ToString(Platform::Running()),
        .DeviceModel = system.machine,
        .DeviceType = PlatformChecker::IsConsole()  ? "Console"
                      : PlatformChecker::IsMobile() ? "Handheld"
                                                    : "Desktop",
        .ScreenSizeWidth = Screen::Width(),
        .ScreenSizeHeight = Screen::Height(),
        .SafeScreenSizeWidth = int(safeSize.x),
        .SafeScreenSizeHeight = int(safeSize.y),
        .Orientation = Screen::Width() < Screen::Height() ? "Portrait" : "LandscapeLeft",
        .OperatingSystemVersion = fmt::format("{0} {1}", system.sysname, system.release),
    };
}

} // namespace Corvanta::Metrion::Client
