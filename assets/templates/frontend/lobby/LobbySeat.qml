import QtQuick
import Corvanta

// One seat of the lobby: closed, open, taken or waiting for a rematch, each its own panel. The whole seat is
// a button, so that a gamepad can stand on it.
Control {
    id: seat
    property int number: 1

    widget: "Button"
    width: 336
    height: 540

    BindingManager {
        absent: ["LeftTriggerText", "RightTriggerText"]
    }
    BindButton { name: "Player" + seat.number }

    component SeatButton: Button {
        width: parent.width
        height: 64
        font.pixelSize: Theme.bodySize
    }

    Rectangle {
        anchors { fill: parent; margins: -6 }
        radius: Theme.radius + 6
        color: "transparent"
        border { width: 6; color: Theme.brass }
        visible: seat.showsFocus
    }

    // Closed: beyond the number of players of an online game.
    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.inkLight
        opacity: 0.55
        BindSceneObject { name: "DisabledPanel" }

        Icon { anchors.centerIn: parent; width: 64; height: 64; icon: "Lock"; tint: Theme.mist }
    }

    // Open: the host may fill it.
    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.sand
        border { width: 3; color: Theme.rule }
        BindSceneObject { name: "WaitingPanel" }

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 120; width: 96; height: 96; icon: "Person"; tint: Theme.rule }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 236
            width: parent.width - 2 * Theme.padding
            horizontalAlignment: Text.AlignHCenter
            color: Theme.slate
            term: "Lobby/Text/OpenSeat"
        }
        Column {
            x: Theme.gap + 8
            width: parent.width - 2 * x
            anchors { bottom: parent.bottom; bottomMargin: Theme.padding }
            spacing: Theme.gap

            SeatButton { icon: "Plus"; term: "Lobby/Button/AddPlayer"; BindButton { name: "AddPersonButton" } }
            SeatButton { icon: "Plus"; color: Theme.paper; term: "Lobby/Button/AddComputer"; BindButton { name: "AddBotButton" } }
        }
    }

    // Waiting for a rematch.
    Box {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.paper
        border { width: 3; color: Theme.rule }
        BindSceneObject { name: "PendingPanel" }

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 160; tint: Theme.sea }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            width: parent.width - 2 * Theme.padding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.slate
            term: "Lobby/Text/PendingRematch"
        }
    }

    // Taken.
    Item {
        anchors.fill: parent
        BindSceneObject { name: "ActivePanel" }

        Box {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.paper
            BindImageColour { name: "PlayerBackgroundColor" }
        }
        Box {
            width: parent.width
            height: 300
            radius: Theme.radius
            opacity: 0.6
            color: Theme.paper
            BindImageColour { name: "PlayerGradientColor" }
        }
        Rectangle {
            anchors { fill: parent; margins: 0 }
            radius: Theme.radius
            color: "transparent"
            border { width: 6; color: Theme.ink }
            BindSceneObject { name: "IsPlayerSprite" }
        }

        // The portrait, over the colour of its player.
        Item {
            id: portrait
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 200
            height: 200

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.field; border { width: 4; color: Theme.ink } }
            Picture {
                anchors { fill: parent; margins: 6 }
                BindSprite { name: "CharacterPreviewOverlay" }
                BindImageColour { name: "CharacterPreviewOverlayColour" }
            }
            Picture {
                anchors { fill: parent; margins: 6 }
                visible: false
                BindSceneObject { name: "CharacterPreview" }
                BindSprite { name: "CharacterPreview" }
            }
            Badge {
                x: parent.width - width
                y: 4
                color: Theme.coral
                BindSceneObject { name: "NotificationIcon" }
            }
            Box {
                x: 0
                y: 0
                width: 52
                height: 52
                radius: 26
                color: Theme.ink
                visible: false
                BindSceneObject { name: "PlatformIcon" }
                Picture { anchors { fill: parent; margins: 10 } BindSprite { name: "PlatformSprite" } }
            }
            IconButton {
                x: parent.width - width + 8
                y: parent.height - height + 4
                icon: "Edit"
                color: Theme.sea
                BindButton { name: "EditPlayerButton" }
            }
        }

        Caption {
            id: name
            visible: !nameField.visible
            x: Theme.gap
            y: 230
            width: parent.width - 2 * x
            height: 56
            horizontalAlignment: Text.AlignHCenter
            font { family: Theme.titleFont; pixelSize: 30; weight: Font.Bold }
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeight: 0.9
            fontSizeMode: Text.Fit
            minimumPixelSize: 20
            Script { type: "Text" }
            Script { type: "LocalisedText" }
            BindText { name: "PlayerActivePanelDisplayName" }
            BindLocalisedText { name: "PlayerActivePanelDisplayName" }
        }

        // Around one table, the name that each person types for themselves.
        TextField {
            id: nameField
            x: Theme.gap
            y: 232
            width: parent.width - 2 * x
            height: 56
            visible: false
            characterLimit: 20
            horizontalAlignment: TextInput.AlignHCenter
            term: "Lobby/Text/SeatNameHint"
            // The longest names take a smaller size, so that the whole of one shows.
            font { family: Theme.titleFont; pixelSize: text.length > 15 ? 20 : 26; weight: Font.Bold }
            BindInputField { name: "NameInputField" }
            BindSceneObject { name: "NameInputField" }
        }
        // Who sits here: host, ready or not, or a computer and its difficulty.
        Item {
            x: Theme.gap
            y: 288
            width: parent.width - 2 * x
            height: 52

            Row {
                anchors.centerIn: parent
                spacing: 10
                Icon { width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter; icon: "Star"; tint: Theme.ink; BindSceneObject { name: "SinglePlayerHostIcon" } }
                Label { anchors.verticalCenter: parent.verticalCenter; font.weight: Font.DemiBold; term: "Lobby/Text/Host"; BindSceneObject { name: "HostText" } }
            }
        }
        Item {
            x: Theme.gap
            y: 288
            width: parent.width - 2 * x
            height: 52
            BindSceneObject { name: "AiStatus" }

            IconButton { anchors { left: parent.left; verticalCenter: parent.verticalCenter } implicitWidth: 52; icon: "Left"; BindButton { name: "AiLeftBtn" } }
            Row {
                anchors.centerIn: parent
                spacing: 10
                Icon { width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter; icon: "Gamepad"; tint: Theme.ink; BindSceneObject { name: "AiIcon" } }
                Label { anchors.verticalCenter: parent.verticalCenter; font.weight: Font.DemiBold; BindLocalisedText { name: "AiStatusText" } }
            }
            IconButton { anchors { right: parent.right; verticalCenter: parent.verticalCenter } implicitWidth: 52; icon: "Right"; BindButton { name: "AiRightBtn" } }
        }
        Item {
            x: Theme.gap
            y: 344
            width: parent.width - 2 * x
            height: 48
            BindSceneObject { name: "PlayerReady" }

            Box {
                id: readyBackground
                anchors.fill: parent
                radius: height / 2
                color: Theme.success
                visible: false
                BindSceneObject { name: "PlayerReadyBackground" }
            }
            Row {
                anchors.centerIn: parent
                spacing: 10
                Icon { width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter; icon: "Clock"; tint: Theme.ink; BindSceneObject { name: "PlayerIcon" } }
                Icon { width: 28; height: 28; anchors.verticalCenter: parent.verticalCenter; icon: "Check"; tint: Theme.paper; BindSceneObject { name: "TickIcon" } }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    color: readyBackground.visible ? Theme.paper : Theme.ink
                    font.weight: Font.DemiBold
                    BindLocalisedText { name: "PlayerReadyText" }
                }
            }
        }

        // The train this player drives, a clear gap above the seat's buttons.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 400
            spacing: 8
            Picture { width: 120; height: 52; fit: Art.Contain; BindSprite { name: "CarriagePreview" } BindImageColour { name: "CarriagePreviewColour" } }
            Picture { width: 120; height: 52; fit: Art.Contain; BindSprite { name: "LocomotivePreview" } BindImageColour { name: "LocomotivePreviewColour" } }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            spacing: Theme.gap
            Button {
                height: 52; visible: false; icon: "Plus"; font.pixelSize: Theme.smallSize
                BindButton { name: "AddFriendButton" }
                BindLocalisedText { name: "AddFriendButtonText" }
            }
            Button { height: 52; icon: "Trash"; font.pixelSize: Theme.smallSize; color: Theme.paper; term: "Lobby/Button/Remove"; BindButton { name: "RemovePlayerButton" } }
        }

        // For tools that read the seat; players never see these.
        Item {
            visible: false
            Caption { Script { type: "Text" } BindText { name: "PlayerActivePanelPlayerId" } }
            Caption { Script { type: "Text" } BindText { name: "AITypeText" } }
        }
    }
}
