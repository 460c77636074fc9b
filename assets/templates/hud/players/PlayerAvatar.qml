import QtQuick
import Corvanta

// A portrait that fills its parent. Until it is given a character it shows an anonymous traveller.
Item {
    id: avatar
    property bool blocksPointer: false

    anchors.fill: parent

    BindingManager {}
    Script { type: "PlayerAvatar" }

    Item {
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "Celebration" }
        Rectangle { anchors { fill: parent; margins: -parent.width / 14 } radius: width / 2; color: Theme.brass }
        Art { anchors.fill: parent; sprite: disc.sprite; tint: disc.tint }
        Art { anchors.fill: parent; sprite: portrait.sprite }
    }
    Item {
        anchors.fill: parent

        BindSceneObject { name: "Default" }
        Picture { id: disc; anchors.fill: parent; sprite: "Character_BaseCharacterA_Colour"; BindSprite { name: "Disc" } BindImageColour { name: "Disc" } }
        Picture { id: portrait; anchors.fill: parent; sprite: "Icon_Person"; BindSprite { name: "Portrait" } }
    }
}
