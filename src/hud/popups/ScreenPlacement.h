#pragma once

#include "engine/Math.h"

#include <vector>

namespace Corvanta {

/// Where a box goes so that it leaves in sight what it speaks of. Everything is in screen pixels, with the
/// origin at the bottom left.
namespace ScreenPlacement {

/// The whole window.
Rect Window();
/// Squares of `side` about each point: the carriages of a track as the screen shows them.
std::vector<Rect> SquaresAround(const std::vector<Vector2>& points, float side);
/// The smallest rectangle that holds them all; empty when there are none.
Rect Bounds(const std::vector<Rect>& boxes);
Rect Grown(const Rect& box, float margin);
/// Moved, not shrunk, so that it lies on the screen; one larger than the screen keeps its bottom left there.
Rect KeptInside(Rect box, const Rect& screen);

/// Of the places offered, the first that covers none of `avoid`; else the one that covers the least of it.
Rect LeastCovering(const std::vector<Rect>& places, const std::vector<Rect>& avoid);

/// A bubble of `size` pointing at `point`: above it, else below, to its right or left, or at a corner, each a
/// little further off in turn, and always on the screen.
Rect BesidePoint(Vector2 point, Vector2 size, const std::vector<Rect>& avoid, const Rect& screen);

/// A sheet of `size` in the middle of the half of the screen that lies away from `item`: across when the
/// screen is wide, up or down when it is tall; the other half, and then the middle, when that covers it.
Rect AwayFrom(const Rect& item, Vector2 size, const Rect& screen);

} // namespace ScreenPlacement

} // namespace Corvanta
