import QtQuick
import Corvanta

// One chat: its name with the ways back, to its info and to a new game; its messages, oldest at the top;
// and the line to write in, or the notice that a parent has not allowed text chat.
Item {
    anchors.fill: parent

    Script { type: "ChatroomUIBase" }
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
                    anchors { left: back.right; leftMargin: Theme.gap; right: actions.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                    elide: Text.ElideRight
                    BindText { name: "ChatName" }
                }
                Row {
                    id: actions
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: Theme.gap

                    PrimaryButton {
                        term: "Lumora/Button/CreateGame"
                        BindButton { name: "CreateGameButton" }
                        BindSceneObject { name: "CreateGameButton" }
                    }
                    IconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "Help"
                        color: Theme.sea
                        BindButton { name: "GroupInfoButton" }
                    }
                }
            }
            Divider { id: rule; x: Theme.padding; y: header.y + header.height + Theme.gap / 2; width: parent.width - 2 * x }

            ScrollList {
                id: list
                x: Theme.padding - padding
                y: rule.y + Theme.gap / 2
                width: parent.width - 2 * x
                height: foot.y - y - Theme.gap / 2
                BindSceneObject { name: "ScrollList" }

                content: Column {
                    width: parent.width
                    spacing: Theme.gap
                    BindSceneObject { name: "ScrollContent" }
                }
            }
            IconButton {
                anchors { right: list.right; rightMargin: Theme.gap; bottom: list.bottom; bottomMargin: Theme.gap }
                icon: "Down"
                color: Theme.sea
                BindButton { name: "ScrollToBottomButton" }
                BindSceneObject { name: "ScrollToBottomButton" }
            }

            Item {
                id: foot
                x: Theme.padding
                y: parent.height - height - Theme.gap
                width: parent.width - 2 * x
                height: Theme.controlHeight + (warning.visible ? warning.height + Theme.gap / 2 : 0)

                Label {
                    id: warning
                    width: parent.width
                    visible: false
                    color: Theme.danger
                    font.pixelSize: Theme.smallSize
                    term: "Lumora/Social/Conversation/ErrorUnsupportedCharacter"
                    BindSceneObject { name: "InvalidCharacterWarning" }
                }
                Row {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    spacing: Theme.gap
                    BindSceneObject { name: "SendChatMessageInputField" }

                    TextField {
                        width: parent.width - send.width - parent.spacing
                        characterLimit: 500
                        term: "Lumora/Social/Conversation/TypeMessage"
                        BindInputField { name: "MessageInput" }
                    }
                    PrimaryButton {
                        id: send
                        term: "Lumora/Button/Submit"
                        BindButton { name: "SendChatMessageButton" }
                        BindSceneObject { name: "SendChatMessageButton" }
                    }
                }
                Label {
                    anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
                    height: Theme.controlHeight
                    visible: false
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.slate
                    term: "Lumora/Kws/TextChatPermissionRestricted"
                    BindSceneObject { name: "ChatRestrictedText" }
                }
            }
        }
    }
}
