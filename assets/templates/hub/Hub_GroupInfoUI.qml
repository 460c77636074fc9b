import QtQuick
import Corvanta

// A group over the hub: its name, or the field to name a new one, and its members with the player first,
// the way to add friends, and leaving, or making it. The top bar gives way to it.
Item {
    anchors.fill: parent

    Script { type: "GroupInfoUI" }
    BindingManager { absent: ["EditButton"] }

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
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 800)
            height: parent.height - 2 * Theme.padding
            scale: Theme.uprightScale(parent, width)

            IconButton {
                id: back
                x: Theme.padding
                y: Theme.padding
                icon: "Back"
                color: Theme.sand
                BindButton { name: "BackButton" }
            }
            Heading {
                anchors { left: back.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.padding; verticalCenter: back.verticalCenter }
                elide: Text.ElideRight
                term: "Lumora/Social/Groups/GroupInfo/Title"
                BindLocalisedText { name: "TitleText" }
            }

            Column {
                id: name
                x: Theme.padding
                y: back.y + back.height + Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.gap

                Column {
                    width: parent.width
                    spacing: Theme.gap / 2
                    visible: false
                    BindSceneObject { name: "GroupNameEditParent" }

                    Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/Social/Groups/EnterName" }
                    TextField {
                        width: parent.width
                        characterLimit: 32
                        term: "Lumora/Social/Groups/EnterName"
                        BindInputField { name: "GroupDescriptionText" }
                    }
                }
                Item {
                    width: parent.width
                    height: groupName.height
                    BindSceneObject { name: "GroupNameReadOnlyParent" }

                    Title {
                        id: groupName
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: Theme.headingSize
                        BindText { name: "GroupDescriptionReadOnlyText" }
                    }
                }
                Item {
                    width: parent.width
                    height: add.height

                    Label {
                        anchors { left: parent.left; right: add.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        font { family: Theme.titleFont; weight: Font.Bold }
                        term: "Lumora/Social/Groups/Members"
                    }
                    Button {
                        id: add
                        anchors.right: parent.right
                        icon: "Plus"
                        term: "Lumora/Button/AddGroupMember"
                        BindButton { name: "AddMemberButton" }
                    }
                }
            }

            ScrollList {
                x: Theme.padding - padding
                y: name.y + name.height + Theme.gap
                width: parent.width - 2 * x
                height: buttons.y - y - Theme.gap
                BindSceneObject { name: "ScrollList" }

                content: Column {
                    width: parent.width
                    spacing: Theme.gap / 2
                    BindSceneObject { name: "ScrollPanelContent" }
                    BindLayoutRebuilder { name: "ScrollPanelContent" }
                }
            }
            Spinner {
                anchors.centerIn: parent
                visible: false
                BindSceneObject { name: "MemberListBusySpinner" }
            }

            Flow {
                id: buttons
                x: Theme.padding
                y: parent.height - height - Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.gap
                layoutDirection: Qt.RightToLeft

                PrimaryButton { term: "Lumora/Button/CreateGroup"; BindButton { name: "CreateButton" } BindSceneObject { name: "CreateButton" } }
                Button { term: "Lumora/Button/Cancel"; BindButton { name: "CancelButton" } BindSceneObject { name: "CancelButton" } }
                Button { term: "Lumora/Button/LeaveGroup"; BindButton { name: "LeaveButton" } BindSceneObject { name: "LeaveButton" } }
            }
        }
    }
}
