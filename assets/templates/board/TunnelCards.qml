import QtQuick
import Corvanta

// The three cards that are turned for a tunnel.
Item {
    id: view
    property Item discardPile
    property bool blocksPointer: false

    component Place: Item {
        y: panel.height / 2
        scale: 0.7

        Rectangle { x: -66; y: -95; width: 132; height: 190; radius: 12; color: Theme.inkLight }
    }

    anchors.fill: parent

    Script {
        type: "TunnelDrawCardsView"
        property string trainCardViewTemplate: "TrainCard"
        property Item panel: panel
        property Item discardPile: view.discardPile
        property list<Item> trainCardLocators: [first, second, third]
        property var cardOffset: [0, 124]
    }

    Panel {
        id: panel
        width: 352
        height: 168
        dark: true
        visible: false

        Place { id: first; x: 66 }
        Place { id: second; x: 176 }
        Place { id: third; x: 286 }
    }
}
