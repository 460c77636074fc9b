import QtQuick
import Corvanta

// The seven souvenirs: bright when held, crossed out when none is left to take.
Flow {
    width: 240
    spacing: 5

    Script { type: "SouvenirCollection" }
    Repeater {
        model: ["Blue", "Green", "Orange", "Pink", "Purple", "Red", "Yellow"]

        Item {
            id: token
            property bool isHeld: false
            property bool isGone: false

            objectName: modelData
            width: 56
            height: 56

            Art { anchors.fill: parent; sprite: "Souvenir_" + modelData; opacity: token.isHeld ? 1 : 0.25 }
            Art { anchors { fill: parent; margins: 10 } visible: token.isGone; sprite: "Icon_Close"; tint: Theme.coral }
        }
    }
}
