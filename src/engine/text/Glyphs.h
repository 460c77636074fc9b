#pragma once

#include "engine/scene/SceneObject.h"

/// What the fonts can draw.
namespace Corvanta::Glyphs {

/// Whether the font of a text item (its `font`, or the application's font when it has none) has a glyph
/// for the character. Qt may still draw a missing one from a fallback font; this asks the font alone.
bool FontHolds(SceneObject textItem, char32_t character);

} // namespace Corvanta::Glyphs
