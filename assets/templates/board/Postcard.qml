import QtQuick
import Corvanta

// A postcard: a ticket on its written side, and a picture with a greeting on the other.
Item {
    id: postcard
    property string picture
    property string greeting
    property real flip: 0
    property real typed: 0 // How much of the greeting shows.

    width: 632
    height: 422

    Rectangle { y: 10; width: postcard.width; height: postcard.height; radius: 24; color: Theme.shadow }
    Art {
        anchors.fill: parent
        sprite: "Postcard_Back"
        opacity: postcard.flip < 90 ? 1 : 0

        Item { objectName: "Ticket"; x: 130; y: 168; width: 240; height: 152; scale: 1.5; rotation: -3 }
    }
    Art {
        anchors.fill: parent
        sprite: postcard.picture
        visible: postcard.flip >= 90
        // The flip mirrors it once more.
        transform: Scale { origin.x: postcard.width / 2; xScale: -1 }

        // The train pulls in along the viaduct once the picture shows.
        Item {
            anchors.fill: parent
            clip: true

            Art {
                objectName: "TrainAnimation"
                visible: false
                x: 142
                y: 256
                width: 260
                height: 110
                sprite: "Postcard_Train"

                Script { type: "TweenAnimation"; fields: ({ property: "x", from: -280, to: 142, duration: 2.4, ease: "OutSine", autoPlay: true }) }
            }
        }
        Rectangle {
            x: (postcard.width - width) / 2
            y: 40
            width: Math.min(whole.implicitWidth, 520) + 48
            height: 64
            radius: Theme.smallRadius
            color: Theme.paper

            Caption { id: whole; text: postcard.greeting; font: written.font; visible: false }
            Caption {
                id: written
                x: 24
                height: parent.height - 2
                scale: Math.min(1, 520 / Math.max(1, whole.implicitWidth))
                transformOrigin: Item.Left
                text: postcard.greeting.slice(0, Math.round(postcard.typed * postcard.greeting.length))
                font { family: Theme.titleFont; pixelSize: 36; weight: Font.Bold }
            }
        }
    }
}
