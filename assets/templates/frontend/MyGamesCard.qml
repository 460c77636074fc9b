import QtQuick
import Corvanta

// One game of the player's list: the whole card selects it, its buttons go on with it or give it up.
Item {
    id: card
    implicitHeight: art.y + art.height + 340

    BindingManager {}

    Control {
        id: select
        anchors.fill: parent
        widget: "Button"
        BindButton { name: "SelectGameButton" }

        ButtonFace { control: select; color: Theme.paper }
    }
    Rectangle {
        anchors { fill: parent; margins: -4 }
        radius: Theme.radius + 4
        color: "transparent"
        border { width: 6; color: Theme.brass }
        visible: false
        BindSceneObject { name: "SelectedState" }
    }

    Box {
        id: art
        x: 12; y: 12
        width: parent.width - 24
        height: Math.round(width * 9 / 16)
        radius: Theme.smallRadius
        color: Theme.sand
        clip: true

        Picture { anchors.fill: parent; fit: Art.Cover; BindSprite { name: "MapImage" } }
        Row {
            x: 8; y: 8
            spacing: 6

            Badge { term: "My Games/Text/PassAndPlay"; color: Theme.sea; visible: false; BindSceneObject { name: "PassAndPlayGroup" } }
            Badge { term: "My Games/Text/CompanionApp"; color: Theme.sea; visible: false; BindSceneObject { name: "CompanionAppGroup" } }
            Badge { term: "My Games/Text/Tutorial"; color: Theme.brass; visible: false; BindSceneObject { name: "TutorialIcon" } }
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.scrim
            visible: false
            BindSceneObject { name: "CurrentGameDisabledState" }

            Label { anchors.centerIn: parent; term: "My Games/Text/Playing"; color: Theme.paper }
        }
    }

    Column {
        x: 20
        y: art.y + art.height + 12
        width: parent.width - 2 * x
        spacing: 6

        Heading {
            width: parent.width
            elide: Text.ElideRight
            font.pixelSize: 26
            BindText { name: "GameName" }
        }
        Row {
            width: parent.width
            spacing: 8
            BindLayoutRebuilder { name: "MapNameLayout" }

            Label { width: parent.width; elide: Text.ElideRight; color: Theme.slate; BindLocalisedText { name: "MapName" } }
        }
        Item {
            width: parent.width
            height: 48

            // The player's own seat: their character on their colour.
            Rectangle {
                id: avatar
                width: 48; height: 48; radius: 24
                color: Theme.sea
                Script { type: "Image" }
                BindImageColour { name: "PlayerIconColour" }
                BindSceneObject { name: "PlayerIconColour" }

                Picture {
                    anchors { fill: parent; margins: 3 }
                    sprite: "Character_BaseCharacterA_Colour"
                    BindSprite { name: "PlayerIconCharacterOverlay" }
                    BindImageColour { name: "PlayerIconCharacterColour" }
                }
                Picture { anchors { fill: parent; margins: 3 } sprite: "Icon_Person"; BindSprite { name: "PlayerIconCharacter" } }
            }
            Row {
                x: avatar.visible ? avatar.width + 10 : 0
                height: parent.height
                spacing: 6

                Art { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; sprite: "Icon_People"; tint: Theme.ink }
                Label { anchors.verticalCenter: parent.verticalCenter; BindText { name: "PlayerCount" } }
            }
            Art {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 32; height: 32
                sprite: "Icon_Trophy"
                tint: Theme.brass
                visible: false
                BindSceneObject { name: "RankedGameIcon" }
            }
        }
        Row {
            height: 32
            spacing: 6
            BindSceneObject { name: "TimerGroup" }

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; sprite: "Icon_Clock"; tint: Theme.ink; BindSprite { name: "TimerIcon" } }
            Label { anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.smallSize; BindLocalisedText { name: "TimerMode" } }
        }
        Row {
            height: 32
            spacing: 6
            visible: false
            BindSceneObject { name: "GameStatus" }

            Art { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; sprite: "Icon_Clock"; tint: Theme.sea }
            Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.sea; font.pixelSize: Theme.smallSize; BindLocalisedText { name: "GameStatusLabel" } }
        }
    }
    // The table's code, when it has one: what a person gives a friend to find it by.
    Label {
        id: tableCode
        x: 20
        width: parent.width - 2 * x
        anchors { bottom: buttons.top; bottomMargin: 6 }
        elide: Text.ElideMiddle
        font.pixelSize: Theme.smallSize
        color: Theme.slate
        BindText { name: "TableCode" }
    }

    Item {
        id: buttons
        x: 16
        y: parent.height - height - 16
        width: parent.width - 2 * x
        height: Theme.controlHeight

        PrimaryButton {
            width: parent.width - resign.width - Theme.gap
            BindButton { name: "ContinueGameButton" }
            BindLocalisedText { name: "ContinueGameButtonText" }
        }
        IconButton {
            id: resign
            anchors.right: parent.right
            width: Theme.controlHeight
            icon: "Trash"
            color: Theme.sand
            BindButton { name: "ResignButton" }
        }
    }

    Rectangle {
        x: parent.width - width / 2 - 12
        y: -height / 2 + 12
        width: 28; height: 28; radius: 14
        color: Theme.coral
        border { width: 4; color: Theme.paper }
        visible: false
        BindSceneObject { name: "NotificationIcon" }
    }
}
