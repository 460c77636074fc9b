import QtQuick
import Corvanta

// A station, standing on its origin.
Item {
    id: token
    property color tint: Theme.coral
    property bool blocksPointer: false

    TokenLayers { x: -21; y: -28; width: 42; height: 46; piece: "Station"; tint: token.tint }
}
