import QtQuick
import Corvanta

// A playing piece in a player's colour.
Item {
    id: layers
    property string piece
    property color tint
    property bool outlined: true

    Art { anchors.fill: parent; sprite: "Token_" + layers.piece + "_Rim"; visible: layers.outlined }
    Art { anchors.fill: parent; sprite: "Token_" + layers.piece + "_Colour"; tint: layers.tint }
    Art { anchors.fill: parent; sprite: "Token_" + layers.piece + "_Base" }
}
