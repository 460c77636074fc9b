import QtQuick
import Corvanta

// A group's members on a console, under its name: the player first, then the others. Beside them the ways
// to add friends and to leave; for a group being made, its name to type and the way to make it.
Item {
    anchors.fill: parent

    Script {
        type: "ChatManagementUI"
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
            id: sheet
            anchors { fill: parent; margins: Theme.gap }

            Heading {
                id: title
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                elide: Text.ElideRight
                BindText { name: "ChatNameText" }
            }
            TextField {
                x: Theme.padding
                y: Theme.padding
                width: Math.min(parent.width - 2 * x, 720)
                visible: false
                characterLimit: 32
                term: "Lumora/Social/Groups/EnterName"
                BindInputField { name: "ChatNameInputField" }
                BindSceneObject { name: "ChatNameInputField" }
            }
            Label {
                id: members
                x: Theme.padding
                y: title.y + Theme.controlHeight + Theme.gap
                color: Theme.slate
                term: "Lumora/Social/Groups/Members"
            }

            ScrollList {
                id: list
                x: Theme.padding - padding
                y: members.y + members.height + Theme.gap
                width: (wide ? parent.width - side.width - Theme.padding : parent.width) - 2 * x
                height: (wide ? parent.height - Theme.padding : side.y - Theme.gap) - y
                readonly property bool wide: sheet.width > 1100
                BindSceneObject { name: "ScrollRect" }

                content: Column {
                    width: parent.width
                    spacing: Theme.gap / 2
                    BindSceneObject { name: "ScrollViewContent" }
                }
            }
            Column {
                id: side
                x: list.wide ? parent.width - width - Theme.padding : Theme.padding
                y: list.wide ? list.y : parent.height - height - Theme.padding
                width: list.wide ? 360 : parent.width - 2 * Theme.padding
                spacing: Theme.gap

                PrimaryButton {
                    width: parent.width
                    visible: false
                    term: "Lumora/Button/CreateGroup"
                    BindButton { name: "CreateChatButton" }
                    BindSceneObject { name: "CreateChatButton" }
                }
                Button {
                    width: parent.width
                    term: "Lumora/Button/AddGroupMember"
                    BindButton { name: "AddUserToChatButton" }
                    BindSceneObject { name: "AddUserToChatButton" }
                }
                Button {
                    width: parent.width
                    term: "Lumora/Button/LeaveGroup"
                    BindButton { name: "LeaveChatButton" }
                    BindSceneObject { name: "LeaveChatButton" }
                }
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: false
            BindSceneObject { name: "WaitingPanel" }
        }
    }
}
