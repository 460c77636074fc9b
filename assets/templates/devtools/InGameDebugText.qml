import QtQuick
import Corvanta

// The developer's lines about the running turn, over the top left of the board.
Item {
    anchors.fill: parent
    property bool blocksPointer: false

    BindingManager {}

    Box {
        visible: false
        BindSceneObject { name: "Panel" }
        x: Theme.gap
        y: 104
        width: text.contentWidth + 2 * Theme.gap
        height: text.implicitHeight + 2 * Theme.gap
        color: Theme.scrim
        radius: Theme.smallRadius

        Label {
            id: text
            x: Theme.gap
            y: Theme.gap
            width: Math.min(implicitWidth, parent.parent.width / 2)
            wrapMode: Text.WrapAnywhere
            color: Theme.paper
            font.family: "monospace"
            font.pixelSize: Theme.smallSize
            BindText { name: "DebugText" }
        }
    }
}
