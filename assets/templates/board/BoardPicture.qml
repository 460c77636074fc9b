import QtQuick
import Corvanta

// One of a board's pictures. They all cover 27 by 19 units around its origin. A map prints the layers that
// the item that holds it names.
Mural {
    x: -width / 2
    y: -height / 2
    width: 2700
    height: 1900
    opaque: !sprite.endsWith("_VFX")
    prints: parent?.prints ?? []
}
