/*
 * Answers questions about the window and its display, and changes the window's size, state and
 * frame pacing. Nearly everything goes straight to the current Window and nothing is stored here.
 * A headless run gets fixed figures for display size and density, so these do not depend on the
 * machine.
 */
#include "engine/system/Screen.h"

#include "engine/qt/Window.h"

#include <QScreen>

namespace Corvanta {
namespace {

// Kept in order of width, then height, since Resolutions passes the order on.
constexpr glm::ivec2 kCommonSizes[] = {{1024, 768},  {1280, 720},  {1280, 800},  {1366, 768},
                                       {1600, 900},  {1920, 1080}, {1920, 1200}, {2560, 1080},
                                       {2560, 1440}, {3440, 1440}, {3840, 2160}};
constexpr glm::ivec2 kHeadlessDisplaySize{1920, 1080};
constexpr float kHeadlessDpi = 96;

QQuickWindow& Native() {
    return Window::Current().Native();
}

} // namespace

int Screen::Width() {
    return Native().width();
}

int Screen::Height() {
    return Native().height();
}

float Screen::Dpi() {
    return Window::Current().IsHeadless() ? kHeadlessDpi : float(Native().screen()->physicalDotsPerInch());
}

Rect Screen::SafeArea() {
    return {{0, 0}, {Width(), Height()}};
}

float Screen::CanvasScale() {
    return float(Window::Current().Canvas().scale());
}

void Screen::SetReferenceSize(Vector2 size) {
    Window::Current().SetReferenceSize(size);
}

std::vector<glm::ivec2> Screen::Resolutions() {
    const glm::ivec2 display = DisplaySize();
    std::vector<glm::ivec2> sizes;
    // The display's own size is skipped here and added last, so it appears exactly once even if it
    // is no common size. A display of 1920 by 1080 gets the five sizes from 1024 by 768 to 1600 by
    // 900, then its own.
    for (const glm::ivec2 size : kCommonSizes)
        if (size.x <= display.x && size.y <= display.y && size != display)
            sizes.push_back(size);
    sizes.push_back(display);
    return sizes;
}

glm::ivec2 Screen::DisplaySize() {
    const QSize size = Native().screen()->size();
    return Window::Current().IsHeadless() ? kHeadlessDisplaySize : glm::ivec2(size.width(), size.height());
}

int Screen::RefreshRate() {
    const int rate = qRound(Native().screen()->refreshRate());
    // A display that reports no usable rate counts as 60, so callers can divide by the result.
    return rate > 0 ? rate : 60;
}

bool Screen::IsFullScreen() {
    return Native().windowStates().testFlag(Qt::WindowFullScreen);
}

void Screen::SetResolution(glm::ivec2 size, bool isFullScreen) {
    // The state changes first, so that the size applies to an ordinary window. Full screen ignores
    // the size, and a size with a part of 0 or less changes only the state.
    Native().setWindowStates(isFullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
    if (!isFullScreen && size.x > 0 && size.y > 0)
        Native().resize(size.x, size.y);
}

int Screen::FrameRateLimit() {
    return Window::Current().FrameRateLimit;
}

void Screen::SetFrameRateLimit(int limit) {
    Window::Current().FrameRateLimit = limit;
}

bool Screen::IsVerticalSync() {
    return Window::Current().IsVerticalSync;
}

void Screen::SetVerticalSync(bool isOn) {
    Window::Current().IsVerticalSync = isOn;
}

// Only phones dim their screens under a running game.
void Screen::KeepAwake(bool) {}

std::optional<Screen::WindowPlace> Screen::PlaceTooLargeWindow(glm::ivec2 size, glm::ivec2 origin,
                                                               glm::ivec2 area) {
    constexpr double kShareOfArea = 0.9;
    // Being too large in one direction is enough, and an exact fit stays with the system.
    if (size.x <= area.x && size.y <= area.y)
        return std::nullopt;
    const glm::ivec2 placed(int(area.x * kShareOfArea), int(area.y * kShareOfArea));
    // For an area of 1366 by 768 at (0, 30), the window becomes 1229 by 691. The margins of 137
    // and 77 are halved to 68 and 38, which places it at (68, 68).
    return WindowPlace{origin + (area - placed) / 2, placed};
}

Screen::Picture Screen::TakePicture() {
    const QImage image = Window::Current().TakePicture();
    Picture picture{image.width(), image.height()};
    // Rows are the outer loop because Picture::At expects pixel (x, y) at y * Width + x.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            picture.Pixels.push_back(FromQt(image.pixelColor(x, y)));
    return picture;
}

void Screen::SavePicture(const Files::Path& path) {
    // For PNG, Qt reads this quality as a trade of size for speed: a higher number compresses
    // less, and no value loses any detail.
    constexpr int kLightCompression = 80;
    if (!Window::Current().TakePicture().save(ToQt(path.string()), "PNG", kLightCompression))
        throw std::runtime_error("The picture cannot be written to " + path.string());
}

int64_t Screen::DrawCount() {
    return Window::Current().DrawCount;
}

} // namespace Corvanta
