import QtQuick
import Corvanta

// A locomotive or a carriage, seen from above with its nose to the right.
Item {
    id: token
    property string piece
    property color tint: Theme.coral
    property bool outlined: true
    property real lift: 0 // In board units. It shows as a way up the screen, over a shadow.

    Rectangle {
        x: -width / 2
        y: -height / 2
        width: 34
        height: 14
        radius: 5
        color: Theme.shadow
        visible: token.lift > 0
    }
    TokenLayers {
        x: -width / 2 - 100 * token.lift * Math.sin(token.rotation * Math.PI / 180)
        y: -height / 2 - 100 * token.lift * Math.cos(token.rotation * Math.PI / 180)
        width: 44
        height: 44 * 52 / 96
        piece: token.piece
        tint: token.tint
        outlined: token.outlined
    }
}
