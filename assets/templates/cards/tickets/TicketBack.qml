import QtQuick
import Corvanta

// A face-down ticket.
Art {
    property bool blocksPointer: false

    width: 240
    height: 152
    sprite: "Ticket_Back"

    Script { type: "ThemedSceneObject"; property string themeName: "Classic" }
}
