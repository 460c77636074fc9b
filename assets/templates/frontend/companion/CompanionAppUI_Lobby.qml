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

        Backdrop { id: backdrop }
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.55 }

        IconButton {
            id: quit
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

        // Below the corner buttons and above the train, which nothing is drawn over.
        Item {
            id: room
            anchors { left: parent.left; right: parent.right; top: quit.bottom; topMargin: Theme.gap }
            height: Math.max(0, backdrop.trainTop - Theme.gap - y)
        }
        // The seat above the wait on an upright phone, beside it on one held sideways; the whole shrinks
        // to the room that the screen leaves above the train.
        Grid {
            id: seat
            anchors.centerIn: room
            columns: parent.height > parent.width ? 1 : 2
            rowSpacing: 24
            columnSpacing: Theme.margin
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter
            scale: width > 0 && height > 0
                   ? Math.min(Theme.uprightScale(parent, 640), room.width / width, room.height / height) : 1
            BindSceneObject { name: "Seat" }

            Box {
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
            Column {
                spacing: 24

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
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    Spinner { anchors.verticalCenter: parent.verticalCenter }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        term: "Companion/Text/WaitingForHost"
                        color: Theme.paper
                    }
                }
            }
        }
    }
}
