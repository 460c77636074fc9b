import QtQuick
import Corvanta

// The developer's lines about the running turn, at the lower right of the screen, in white on a scrim.
Item {
    id: screen
    anchors.fill: parent
    property bool blocksPointer: false

    BindingManager {}

    Box {
        visible: false
        BindSceneObject { name: "Panel" }
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        width: text.contentWidth + 2 * Theme.gap
        height: text.implicitHeight + 2 * Theme.gap
        color: Theme.scrim
        radius: Theme.smallRadius

        Label {
            id: text
            x: Theme.gap
            y: Theme.gap
            width: Math.min(implicitWidth, screen.width / 2)
            wrapMode: Text.WrapAnywhere
            color: Theme.paper
            font.family: "monospace"
            font.pixelSize: Math.floor(screen.height * 2 / 80)
            BindText { name: "DebugText" }
        }
    }
}
