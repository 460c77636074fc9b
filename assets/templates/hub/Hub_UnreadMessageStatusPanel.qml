import QtQuick
import Corvanta

// Where the messages not yet read begin.
Item {
    id: row
    width: parent ? parent.width : 600
    height: Math.max(plain.visible ? plain.height : 0, separator.visible ? separator.height : 0)

    Script { type: "ChatMessageStatusPanel" }
    BindingManager {}

    Item {
        id: separator
        width: parent.width
        height: 40
        visible: false
        BindSceneObject { name: "SeparatorGroup" }

        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 2; color: Theme.coral }
        Badge {
            anchors.centerIn: parent
            color: Theme.coral
            term: "Lumora/Social/Conversation/UnreadMessage/Generic"
        }
    }
    Item {
        id: plain
        width: parent.width
        height: line.height + Theme.gap / 2
        BindSceneObject { name: "PlainTextGroup" }

        Label {
            id: line
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.slate
            font.italic: true
            font.pixelSize: Theme.smallSize
            BindLocalisedText { name: "PlainText" }
        }
    }
}
