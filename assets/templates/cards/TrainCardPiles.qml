import QtQuick
import Corvanta

// The five face-up cards.
DeckColumn {
    id: piles

    component Place: Item {
        id: place
        property int pile

        y: 320 + piles.topPadding + (120 + piles.spacing) * (pile - 1)
        rotation: -90

        Script { type: "TrainCardLocator" }
        Script { type: "TweenAnimation"; fields: ({ property: "x", from: 280, to: 0, duration: 0.45, delay: 0.07 * place.pile }) }
    }

    BindingManager {}
    Script {
        type: "TrainCardPilesView"
        property string trainCardViewTemplate: "TrainCard"
        property Item cardsParent: cards
        property Item discardDeck: discards
        property Item discardPosition: away
        property list<Item> trainCardLocators: [first, second, third, fourth, fifth]
        property var tooltipButtonOffset: [-96, 0]
    }

    Item {
        x: piles.width / 2 + piles.leftPadding

        BindSceneObject { name: "Panel" }
        Repeater {
            model: 5

            Rectangle { x: -80; y: 264.5 + piles.topPadding + (120 + piles.spacing) * index; width: 160; height: 111; radius: 10; color: "#26101A26" }
        }
        Place { id: first; pile: 1 }
        Place { id: second; pile: 2 }
        Place { id: third; pile: 3 }
        Place { id: fourth; pile: 4 }
        Place { id: fifth; pile: 5 }
        Item { id: cards; scale: 0.84 }
    }
    Item { id: discards; x: -260; y: 140 }
    Item { id: away; x: -260; y: -piles.y - 140 }
}
