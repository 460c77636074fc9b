import QtQuick
import Corvanta

// The place of one card in a combine.
Rectangle {
    width: card.width
    height: card.height
    radius: 12
    color: Theme.inkLight
    border { color: Theme.slate; width: 3 }

    Script { type: "CardCombineSlot"; property Item trainCardView: card }
    Art { anchors.centerIn: parent; width: 40; height: 40; sprite: "Icon_Plus"; tint: Theme.mist }
    TrainCard { id: card }
}
