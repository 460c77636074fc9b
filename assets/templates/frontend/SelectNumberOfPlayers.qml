import QtQuick
import Corvanta

// How many seats a new online game opens: the host's own card, then a seat for each other player, each of
// which can be opened or closed.
Item {
    objectName: "SelectNumberOfPlayers"
    anchors.fill: parent

    BindingManager {}

    Item {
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
            id: title
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "Menus/NumPlayers/Title"
            color: Theme.paper
            font.pixelSize: 64
        }
        // The game that is being set up: its map and its timer.
        Row {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: back.verticalCenter }
            spacing: Theme.gap
            BindLayoutRebuilder { name: "GameSetupLayoutGroup" }

            Badge { anchors.verticalCenter: parent.verticalCenter; color: Theme.sea; BindLocalisedText { name: "MapText" } }
            Picture { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; sprite: "Icon_Clock"; BindSprite { name: "TimerModeIcon" } }
            Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.paper; BindLocalisedText { name: "TimerModeText" } }
        }

        Row {
            id: seats
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
            // Five seats fill a wide screen; on a narrower one the row shrinks as a whole.
            scale: Math.min(1, (parent.width - 2 * Theme.margin) / Math.max(1, childrenRect.width))

            // The host.
            Item {
                width: 300
                height: 480

                Box { anchors.fill: parent; radius: Theme.radius; color: Theme.paper; BindImageColour { name: "PlayerBackgroundColor" } }
                Box { width: parent.width; height: 280; radius: Theme.radius; opacity: 0.6; color: Theme.paper; BindImageColour { name: "PlayerGradientColor" } }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: "transparent"
                    border { width: 6; color: Theme.ink }
                    BindSceneObject { name: "IsPlayerSprite" }
                }
                Item {
                    id: portrait
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 32
                    width: 200
                    height: 200

                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.field; border { width: 4; color: Theme.ink } }
                    Picture { anchors { fill: parent; margins: 6 } BindSprite { name: "CharacterPreviewOverlay" } BindImageColour { name: "CharacterPreviewOverlayColour" } }
                    Picture { anchors { fill: parent; margins: 6 } visible: false; BindSceneObject { name: "CharacterPreview" } BindSprite { name: "CharacterPreview" } }
                    Art { anchors.centerIn: parent; width: 48; height: 48; sprite: "Icon_Star"; tint: Theme.brass; visible: false; BindSceneObject { name: "SinglePlayerHostIcon" } }
                    Rectangle {
                        x: parent.width - width; y: 4
                        width: 28; height: 28; radius: 14
                        color: Theme.coral
                        border { width: 4; color: Theme.paper }
                        visible: false
                        BindSceneObject { name: "NotificationIcon" }
                    }
                    IconButton {
                        x: parent.width - width + 8
                        y: parent.height - height + 4
                        icon: "Edit"
                        color: Theme.sea
                        BindButton { name: "EditPlayerButton" }
                    }
                }
                Heading {
                    x: Theme.gap
                    y: 250
                    width: parent.width - 2 * x
                    height: 72
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 20
                    font.pixelSize: 30
                    BindText { name: "PlayerActivePanelDisplayName" }
                }
                Label { x: Theme.gap; y: 330; width: parent.width - 2 * x; horizontalAlignment: Text.AlignHCenter; color: Theme.slate; BindLocalisedText { name: "AiStatusText" } }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
                    spacing: Theme.gap
                    Item { width: 88; height: 56; Picture { anchors.fill: parent; BindSprite { name: "CarriagePreview" } BindImageColour { name: "CarriagePreviewColour" } } }
                    Item { width: 88; height: 56; Picture { anchors.fill: parent; BindSprite { name: "LocomotivePreview" } BindImageColour { name: "LocomotivePreviewColour" } } }
                }
            }

            Row {
                spacing: Theme.gap
                BindCollection {
                    name: "PlayerCount"
                    row: Component { NumberOfPlayersSeat {} }
                }
            }
        }

        PrimaryButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 420
            term: "Lobby/Button/CreateLobby"
            BindButton { name: "ConfirmButton" }
        }
    }
}
