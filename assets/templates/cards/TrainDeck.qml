import QtQuick
import Corvanta

// The deck of train cards.
DeckColumn {
    id: column

    BindingManager { name: "TrainDeckUI" }
    Script { type: "TrainDeckUI" }

    Item {
        x: column.isUpright ? column.placeCentre(6) - width * scale / 2 : column.leftPadding
        y: column.isUpright ? (column.height - height * scale) / 2 : 900 + column.topPadding
        width: button.width
        height: button.height
        transformOrigin: Item.TopLeft
        scale: column.isUpright ? column.uprightScale : 1

        BindSceneObject { name: "Panel" }
        DeckButton {
            id: button
            sprite: "Classic_CardBack_Wide"
            edge: Theme.sand
            countId: "TrainCardsCount"
            scale: column.forController ? 0.9 : 1

            BindButton { name: "DrawButton" }
        }
        Rectangle {
            anchors { fill: parent; bottomMargin: -20 }
            color: "#01000000"
            visible: false

            BindSceneObject { name: "ClickBlocker" }
        }
        Item { anchors.centerIn: parent; rotation: -90; scale: 0.84; BindSceneObject { name: "DeckTransformReference" } }
    }
    Item {
        x: column.isUpright ? column.width / 2 : -130
        y: column.isUpright ? 400 : 740

        BindSceneObject { name: "RevealPoint" }
    }
}
