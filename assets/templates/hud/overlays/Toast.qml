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
            width: Math.min(implicitWidth, 1000)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.paper

            BindLocalisedText { name: "ToastTextLoc" }
        }
    }
}
