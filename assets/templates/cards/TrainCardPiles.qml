import QtQuick
import Corvanta

// The five face-up cards. Upright they stand in the row, so that a card that is lowered or lifted moves
// up or down and not over its neighbours.
DeckColumn {
    id: piles
    readonly property real cardScale: isUpright ? 0.84 * uprightScale : 0.84

    // A card's place; upright, the row's places 1 to 5. It slides in from the right.
    component Place: Item {
        id: place
        property int pile
        readonly property Item spot: locator

        x: piles.isUpright ? piles.placeCentre(place.pile) - piles.width / 2 : 0
        y: piles.isUpright ? piles.height / 2 : 320 + piles.topPadding + (120 + piles.spacing) * (pile - 1)

        Item {
            id: locator
            rotation: piles.isUpright ? 0 : -90

            Script { type: "TrainCardLocator" }
            Script { type: "TweenAnimation"; fields: ({ property: "x", from: 280, to: 0, duration: 0.45, delay: 0.07 * place.pile }) }
        }
    }

    BindingManager {}
    Script {
        type: "TrainCardPilesView"
        property string trainCardViewTemplate: "TrainCard"
        property Item cardsParent: cards
        property Item discardDeck: discards
        property Item discardPosition: away
        property list<Item> trainCardLocators: [first.spot, second.spot, third.spot, fourth.spot, fifth.spot]
        property var tooltipButtonOffset: [-96, 0]
    }

    Item {
        x: piles.width / 2 + piles.leftPadding

        BindSceneObject { name: "Panel" }
        Repeater {
            model: 5

            Rectangle {
                x: piles.isUpright ? piles.placeCentre(index + 1) - piles.width / 2 - width / 2 : -80
                y: piles.isUpright ? 0 : 264.5 + piles.topPadding + (120 + piles.spacing) * index
                width: piles.isUpright ? 111 * piles.uprightScale : 160
                height: piles.isUpright ? piles.height : 111
                radius: 10
                color: "#26101A26"
            }
        }
        Place { id: first; pile: 1 }
        Place { id: second; pile: 2 }
        Place { id: third; pile: 3 }
        Place { id: fourth; pile: 4 }
        Place { id: fifth; pile: 5 }
        Item { id: cards; scale: piles.cardScale }
    }
    Item { id: discards; x: -260; y: 140 }
    Item { id: away; x: -260; y: -piles.y - 140 }
}
