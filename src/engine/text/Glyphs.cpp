/*
 * Takes the font from the item's `font` property or, failing that, from the application, and asks
 * its metrics about a whole code point.
 */
#include "engine/text/Glyphs.h"

#include "engine/qt/SceneNode.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace Corvanta::Glyphs {

bool FontHolds(SceneObject textItem, char32_t character) {
    const QVariant font = SceneNode::ItemOf(textItem).property("font");
    const QFont chosen = font.canConvert<QFont>() ? font.value<QFont>() : QGuiApplication::font();
    return QFontMetricsF(chosen).inFontUcs4(character);
}

} // namespace Corvanta::Glyphs
