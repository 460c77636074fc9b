import QtQuick
import Corvanta

Item {
    property bool blocksPointer: false

    anchors.fill: parent

    BindingManager {}
    Script { type: "ToastManager" }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18; width: message.width + 2 * Theme.margin; height: message.height + 26
        visible: false
        dark: true
        radius: 28

        BindSceneObject { name: "Panel" }
        Label {
            id: message
            anchors.centerIn: parent
            // Upright, it keeps clear of the menu's button in the top corner.
            width: Math.min(implicitWidth, parent.parent.height > parent.parent.width ? parent.parent.width - 2 * 96 - 2 * Theme.margin : 1000)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.paper

            BindLocalisedText { name: "ToastTextLoc" }
        }
    }
}
