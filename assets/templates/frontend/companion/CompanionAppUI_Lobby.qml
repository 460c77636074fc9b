import QtQuick
import Corvanta

// The phone's wait for the host to start: its own seat, in its colour, and the table's room code.
Item {
    objectName: "CompanionAppUI_Lobby"
    anchors.fill: parent

    BindingManager {}
    Script { type: "UITintSystem" }
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.55 }

        IconButton {
            anchors { left: parent.left; top: parent.top; margins: Theme.margin }
            icon: "Close"
            color: Theme.paper
            BindButton { name: "QuitButton" }
        }
        IconButton {
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            icon: "Settings"
            color: Theme.paper
            BindButton { name: "SettingsButton" }
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -70 }
            spacing: 24
            scale: Theme.uprightScale(parent, 640)

            Box {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 580
                radius: Theme.radius
                color: Theme.paper
                BindImageColour { name: "PlayerBackgroundImage" }

                Box {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 120
                    radius: Theme.radius
                    color: Theme.paper
                    Script { type: "UITintImage" }
                }
                Item {
                    x: (parent.width - width) / 2
                    y: 40
                    width: 400
                    height: 400
                    id: positioner
                    property real anchoredY: 0
                    transform: Translate { y: -positioner.anchoredY }
                    BindSceneObject { name: "CharacterPortraitPositioner" }
                }
                // The player's own look: another character, colour or train, as a seat at the host's lobby.
                IconButton {
                    anchors { right: parent.right; top: parent.top; margins: Theme.padding }
                    icon: "Edit"
                    color: Theme.sea
                    BindButton { name: "EditPlayerButton" }
                }
                Title {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
                    width: parent.width - 48
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: 40
                    color: Theme.paper
                    BindText { name: "PlayerNameText" }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Label { anchors.verticalCenter: parent.verticalCenter; term: "Companion/Label/RoomCode"; color: Theme.paper }
                Badge {
                    height: 64
                    color: Theme.paper
                    BindText { name: "RoomCodeText" }
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                term: "Companion/Text/WaitingForHost"
                color: Theme.paper
            }
            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
