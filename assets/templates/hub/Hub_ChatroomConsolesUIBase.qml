import QtQuick
import Corvanta

// One chat on a console: its name with the way back, and its invitations to this game, oldest at the top,
// which the gamepad walks through. The key bar below tells what each button does.
Item {
    anchors.fill: parent

    Script {
        type: "ChatroomConsolesUIBase"
        property real scrollLerpDuration: 0.5
    }
    BindingManager {}

    Scrim {
        visible: false
        BindSceneObject { name: "BackgroundPanel" }
    }

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors { fill: parent; margins: Theme.gap }

            Item {
                id: header
                x: Theme.padding
                y: Theme.gap
                width: parent.width - 2 * x
                height: Theme.controlHeight

                IconButton {
                    id: back
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "Back"
                    color: Theme.sea
                    BindButton { name: "BackButton" }
                }
                Heading {
                    anchors { left: back.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
                    elide: Text.ElideRight
                    BindText { name: "ChatName" }
                }
            }
            Divider { id: rule; x: Theme.padding; y: header.y + header.height + Theme.gap / 2; width: parent.width - 2 * x }

            ScrollList {
                x: Theme.padding - padding
                y: rule.y + Theme.gap / 2
                width: parent.width - 2 * x
                height: parent.height - y - Theme.gap
                BindSceneObject { name: "ScrollList" }

                content: Column {
                    width: parent.width
                    spacing: Theme.gap
                    BindSceneObject { name: "ScrollContent" }
                }
            }
        }
    }
}
