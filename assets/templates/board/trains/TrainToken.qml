import QtQuick
import Corvanta

// A locomotive or a carriage, seen from above with its nose to the right.
Item {
    id: token
    property string piece
    property color tint: Theme.coral
    property bool outlined: true
    property real lift: 0 // In board units. It shows as a way up the screen, over a shadow.
    /// The owner's seat, from 1. Its pips along both sides tell the owners apart where their colours
    /// cannot be told apart, as in grey or to some eyes: the first seat has none, the second one a side.
    property int seat: 1
    /// On the board a train is printed into the map while it keeps still on its track, the dimmer, which it
    /// lies over, is off (the board's layer of trains says when it is on) and its track's halo, which it lies
    /// over too, is not shown (the track says so).
    property bool overHalo: false
    readonly property bool printable: lift === 0 && !overDimmer && !overHalo
    readonly property bool overDimmer: {
        for (let at = parent; at; at = at.parent)
            if (at.dimmed !== undefined)
                return at.dimmed;
        return false;
    }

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
        id: body

        x: -width / 2 - 100 * token.lift * Math.sin(token.rotation * Math.PI / 180)
        y: -height / 2 - 100 * token.lift * Math.cos(token.rotation * Math.PI / 180)
        width: 44
        height: 44 * 52 / 96
        piece: token.piece
        tint: token.tint
        outlined: token.outlined
        printable: token.printable

        // Between the windows and the rim, clear of both.
        Repeater {
            model: 2 * Math.max(0, token.seat - 1)

            Rectangle {
                readonly property int count: token.seat - 1
                readonly property int place: index % count

                x: body.width * (0.5 + 0.17 * (place - (count - 1) / 2)) - width / 2
                y: body.height * (index < count ? 0.28 : 0.72) - height / 2
                width: 3.6; height: 3.6
                radius: width / 2
                color: Theme.paper
                border { color: Theme.ink; width: 0.8 }
            }
        }
    }
}
