import QtQuick
import Corvanta

// Where a phone types the host's room code and the name that the table will know it by.
Item {
    objectName: "CompanionAppUI_EnterRoomCode"
    anchors.fill: parent

    BindingManager {}
    Item {
        id: panel
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.55 }

        IconButton {
            id: back
            x: Theme.margin
            y: Theme.margin
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "Companion/Title/JoinGame"
            color: Theme.paper
            font.pixelSize: 64
        }
        IconButton {
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            icon: "Settings"
            color: Theme.paper
            BindButton { name: "SettingsButton" }
        }

        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 }
            width: 880
            height: form.implicitHeight + Theme.padding * 4
            scale: Theme.uprightScale(parent, width)

            Column {
                id: form
                x: Theme.padding * 2
                y: Theme.padding * 2
                width: parent.width - Theme.padding * 4
                spacing: 16

                Label { term: "Companion/Label/RoomCode"; font.weight: Font.DemiBold }
                Row {
                    spacing: Theme.gap
                    TextField {
                        width: form.width - editCode.width - Theme.gap
                        height: 88
                        term: "Companion/Placeholder/RoomCode"
                        characterLimit: 6
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        font { family: Theme.titleFont; pixelSize: 48; weight: Font.Bold; letterSpacing: 12 }
                        BindInputField { name: "RoomCodeInputField" }
                    }
                    IconButton { id: editCode; anchors.verticalCenter: parent.verticalCenter; icon: "Edit"; BindButton { name: "EditRoomCodeButton" } }
                }
                Item { width: 1; height: 8 }
                Label { term: "Companion/Label/DisplayName"; font.weight: Font.DemiBold }
                Row {
                    spacing: Theme.gap
                    TextField {
                        width: form.width - editName.width - Theme.gap
                        term: "Companion/Placeholder/DisplayName"
                        characterLimit: 20
                        BindInputField { name: "DisplayNameInputField" }
                    }
                    IconButton { id: editName; anchors.verticalCenter: parent.verticalCenter; icon: "Edit"; BindButton { name: "EditDisplayNameButton" } }
                }
                Item { width: 1; height: 16 }
                PrimaryButton {
                    anchors.right: parent.right
                    term: "Companion/Button/Join"
                    BindButton { name: "JoinGameButton" }
                }
            }
        }

        // Digits for phones whose own keyboard would cover the field; it slides up from the bottom edge.
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 720
            height: 620
            radius: Theme.radius
            color: Theme.ink
            scale: Theme.uprightScale(parent, width)
            transformOrigin: Item.Bottom
            id: numberPad
            property real anchoredY: 0
            transform: Translate { y: -numberPad.anchoredY }
            BindSceneObject { name: "NumberPad" }

            Grid {
                anchors.centerIn: parent
                columns: 3
                spacing: Theme.gap
                Repeater {
                    model: [1, 2, 3, 4, 5, 6, 7, 8, 9]
                    Button { width: 200; height: 120; text: modelData; font.pixelSize: 48; BindButton { name: "NumberPad" + modelData } }
                }
                Item { width: 200; height: 120 }
                Button { width: 200; height: 120; text: "0"; font.pixelSize: 48; BindButton { name: "NumberPad0" } }
                Button { width: 200; height: 120; icon: "Back"; BindButton { name: "NumberPadDelete" } }
            }
        }
    }
}
