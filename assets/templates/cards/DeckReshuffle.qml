import QtQuick
import Corvanta

// Where the discards are shuffled, in the middle of the screen.
Item {
    anchors.fill: parent

    Script {
        type: "DeckReshuffleView"
        property string card: "CardBack"
        property Item cardsParent: cards
        property Item screenTop: entry
        property Item screenMiddle: middle
        property Item leftDeckPos: leftHalf
        property Item rightDeckPos: rightHalf
    }

    Item { id: entry; x: parent.width / 2; y: -140 }
    Item {
        id: middle
        anchors.centerIn: parent

        Item { id: leftHalf; x: -170; rotation: -12 }
        Item { id: rightHalf; x: 170; rotation: 12 }
    }
    Item { id: cards }
}
