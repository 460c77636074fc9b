#pragma once

// The headers of this folder include Qt, so only the engine's source files may include them.

#include "engine/Math.h"

#include <QColor>
#include <QPointF>
#include <QString>

namespace Corvanta {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline QColor ToQt(Colour colour) {
    return QColor::fromRgbF(Clamp01(colour.R), Clamp01(colour.G), Clamp01(colour.B), Clamp01(colour.A));
}

inline Colour FromQt(const QColor& colour) {
    return {colour.redF(), colour.greenF(), colour.blueF(), colour.alphaF()};
}

/// Our y points up and Qt's down. `origin` is where our zero lies in Qt's space.
inline QPointF ToQt(Vector2 point, QPointF origin) {
    return origin + QPointF(point.x, -point.y);
}

inline Vector2 FromQt(QPointF point, QPointF origin) {
    return {point.x() - origin.x(), origin.y() - point.y()};
}

} // namespace Corvanta
