import QtQuick
import Corvanta

// The picture of a train card. Lying sideways it changes to the wide picture, so that the wagon stays upright.
Item {
    id: card
    property string face: "Classic_CardBack"
    property string backTexture: "Classic_CardBack"
    property real brightness: 1
    property real flip: 0
    property real turn: 0
    readonly property bool showsBack: Math.cos(flip * Math.PI / 180) < 0
    readonly property bool lying: Math.abs(Math.sin(turn * Math.PI / 180)) > 0.8

    width: 132
    height: 190

    Item {
        anchors.fill: parent
        // A flip mirrors all that it turns.
        transform: Scale { origin.x: card.width / 2; xScale: card.showsBack ? -1 : 1 }

        Art {
            anchors.centerIn: parent
            width: card.lying ? card.height : card.width
            height: card.lying ? card.width : card.height
            rotation: card.lying ? -90 * Math.round(card.turn / 90) : 0
            sprite: (card.showsBack ? card.backTexture : card.face) + (card.lying ? "_Wide" : "")
        }
    }
    Rectangle { anchors.fill: parent; radius: 12; color: Theme.ink; opacity: 0.38 * (1 - card.brightness) }
}
