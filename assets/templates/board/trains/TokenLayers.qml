import QtQuick
import Corvanta

// A playing piece in a player's colour: its rim, the colour and the base over it, rendered as one picture.
Item {
    id: layers
    property string piece
    property color tint
    property bool outlined: true
    property bool printable: false

    Art {
        anchors.fill: parent
        sprite: "Token_" + layers.piece + "_Colour"
        tint: layers.tint
        under: layers.outlined ? "Token_" + layers.piece + "_Rim" : ""
        over: "Token_" + layers.piece + "_Base"
        printable: layers.printable
    }
}
