import QtQuick
import Corvanta

// One choice of a player's look: a colour, a character, a locomotive or a carriage. A colour that another
// player holds shows their portrait, and cannot be chosen. What is drawn over the button lets presses
// through, so that the whole cell takes them.
Item {
    id: item
    width: 168
    height: 216

    BindingManager {}

    Control {
        id: button
        anchors.fill: parent
        widget: "Button"
        BindButton { name: "CosmeticItemButton" }

        ButtonFace { control: button; color: Theme.paper }
    }
    Rectangle {
        anchors { fill: parent; margins: -4 }
        radius: Theme.radius + 4
        color: "transparent"
        border { width: 6; color: Theme.brass }
        visible: false
        property bool blocksPointer: false
        BindSceneObject { name: "SelectedState" }
    }
    Item {
        id: art
        property bool blocksPointer: false
        x: 16; y: 16
        width: parent.width - 32
        height: width

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.sand
            Script { type: "Image" }
            BindImageColour { name: "PlayerColour" }
        }
        Picture { anchors { fill: parent; margins: 6 } sprite: ""; BindSprite { name: "CosmeticColourOverlaySprite" } }
        Picture { anchors { fill: parent; margins: 6 } sprite: ""; BindSprite { name: "CosmeticImage" } }
    }
    Caption {
        anchors { left: parent.left; right: parent.right; top: art.bottom; topMargin: 8; leftMargin: 8; rightMargin: 8 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        property bool blocksPointer: false
        font { family: Theme.titleFont; pixelSize: Theme.smallSize; weight: Font.Bold }
        Script { type: "Text" }
        BindText { name: "CosmeticName" }
    }

    // Held by another player of the lobby.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.scrim
        visible: false
        BindSceneObject { name: "TakenState" }

        Rectangle {
            anchors.centerIn: parent
            width: 88; height: 88; radius: 44
            color: Theme.sea
            border { width: 4; color: Theme.paper }
            Script { type: "Image" }
            BindImageColour { name: "PlayerIconColour" }

            Picture {
                anchors { fill: parent; margins: 4 }
                sprite: "Character_BaseCharacterA_Colour"
                BindSprite { name: "PlayerIconCharacterOverlay" }
                BindImageColour { name: "PlayerIconCharacterColour" }
            }
            Picture { anchors { fill: parent; margins: 4 } sprite: "Icon_Person"; BindSprite { name: "PlayerIconCharacter" } }
        }
        Art {
            anchors { right: parent.right; top: parent.top; margins: 12 }
            width: 32; height: 32
            sprite: "Icon_Lock"
            tint: Theme.paper
        }
    }

    Rectangle {
        x: parent.width - width / 2 - 12
        y: -height / 2 + 12
        width: 28; height: 28; radius: 14
        color: Theme.coral
        border { width: 4; color: Theme.paper }
        visible: false
        property bool blocksPointer: false
        BindSceneObject { name: "NotificationIcon" }
    }
}
