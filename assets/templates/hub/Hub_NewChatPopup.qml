import QtQuick
import Corvanta

// The friends to pick for a chat, over the sheet: a title and a line on what to do, one row per friend,
// and the button that fits the picks.
Item {
    anchors.fill: parent

    Script { type: "NewChatPopup" }
    BindingManager {}

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            id: sheet
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 720)
            height: Math.min(parent.height - 2 * Theme.padding, 760)

            Column {
                id: top
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x - 56
                spacing: Theme.gap

                Heading { width: parent.width; wrapMode: Text.Wrap; BindLocalisedText { name: "TitleText" } }
                Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; BindLocalisedText { name: "InfoText" } }
            }
            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.sand
                BindButton { name: "CloseButton" }
            }
            ScrollList {
                id: list
                x: Theme.padding - padding
                y: top.y + top.height + Theme.gap
                width: parent.width - 2 * x
                height: foot.y - y - Theme.gap

                content: Column {
                    width: parent.width
                    spacing: Theme.gap / 2
                    BindSceneObject { name: "ScrollPanelContent" }
                }
            }
            Row {
                id: foot
                anchors { right: parent.right; rightMargin: Theme.padding }
                y: parent.height - height - Theme.padding
                spacing: Theme.gap

                PrimaryButton {
                    term: "Lumora/Button/CreateChat"
                    BindButton { name: "CreateChatButton" }
                    BindSceneObject { name: "CreateChatButton" }
                }
                PrimaryButton {
                    visible: false
                    term: "Lumora/Button/CreateGroup"
                    BindButton { name: "CreateGroupButton" }
                    BindSceneObject { name: "CreateGroupButton" }
                }
                PrimaryButton {
                    visible: false
                    term: "Lumora/Button/Done"
                    BindButton { name: "DoneButton" }
                    BindSceneObject { name: "DoneButton" }
                }
            }
        }
    }
}
