import QtQuick
import Corvanta

// A deck seen from above, with the number of its cards.
HitArea {
    id: deck
    property string sprite
    property color edge
    property string countId
    readonly property real lift: topCard.y

    width: 160
    height: 111

    Rectangle { y: 14; width: deck.width; height: deck.height; radius: 10; color: Theme.shadow }
    Rectangle { y: 9; width: deck.width; height: deck.height; radius: 10; color: Qt.darker(deck.edge, 1.35) }
    Rectangle { y: 4; width: deck.width; height: deck.height; radius: 10; color: deck.edge }
    Art {
        id: topCard
        y: deck.pressed ? 2 : deck.lit ? -5 : 0
        width: deck.width
        height: deck.height
        sprite: deck.sprite
        fit: Art.Stretch

        Behavior on y { NumberAnimation { duration: Theme.feedbackTime } }
        Rectangle { anchors.fill: parent; radius: 10; color: Theme.ink; opacity: deck.interactable ? 0 : 0.35 }
    }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 64
        height: 36
        border { color: Theme.paper; width: 2 }
        text: "0"

        BindText { name: deck.countId }
    }
}
