#pragma once

#include "engine/Math.h"

#include <vector>

/// The window. Sizes are in pixels.
namespace Corvanta::Screen {

int Width();
int Height();
float Dpi();
Rect SafeArea();

/// Pixels for each canvas unit. By default the canvas is the smallest that holds 1920 by 1080.
float CanvasScale();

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

} // namespace Corvanta::Screen
