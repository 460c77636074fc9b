#pragma once

#include "core/io/Files.h"
#include "engine/Math.h"

#include <optional>
#include <vector>

/// The window. Sizes are in pixels.
namespace Corvanta::Screen {

int Width();
int Height();
float Dpi();
Rect SafeArea();

/// Pixels for each canvas unit. By default the canvas is the smallest that holds 1920 by 1080.
float CanvasScale();
void SetReferenceSize(Vector2 size);

/// The window sizes that suit this display, smallest first.
std::vector<glm::ivec2> Resolutions();
glm::ivec2 DisplaySize();
int RefreshRate();
bool IsFullScreen();
void SetResolution(glm::ivec2 size, bool isFullScreen);

/// Frames a second; 0 or less follows the display.
int FrameRateLimit();
void SetFrameRateLimit(int limit);
bool IsVerticalSync();
void SetVerticalSync(bool isOn);
void KeepAwake(bool isAwake);

/// Where a window of `size` opens on a display whose free area is `area`, top left `origin`: one that fits is
/// left where the system puts it (none); one too large takes nine tenths of the area, in the area's own
/// shape, in its middle, and not at a corner where the system would put it.
struct WindowPlace {
    glm::ivec2 Position, Size;
    bool operator==(const WindowPlace&) const = default;
};
std::optional<WindowPlace> PlaceTooLargeWindow(glm::ivec2 size, glm::ivec2 origin, glm::ivec2 area);

struct Picture {
    int Width = 0, Height = 0;
    std::vector<Colour> Pixels; ///< Rows run from the top.

    Colour At(int x, int y) const { return Pixels.at(size_t(y * Width + x)); }
};

/// Draws the window as it is now. Saving writes a PNG, and throws if it cannot.
Picture TakePicture();
void SavePicture(const Files::Path& path);

/// How often the window has been drawn.
int64_t DrawCount();

} // namespace Corvanta::Screen
