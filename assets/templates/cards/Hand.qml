import QtQuick
import Corvanta

// The local player's train cards. Cards that are drawn fly in this layer, so it lies above the decks.
Item {
    anchors.fill: parent

    BindingManager { name: "HandUI" }
    Script {
        type: "HandView"
        property string trainCardViewTemplate: "TrainCard"
        property Item locators: fan.locators
        property real slideOutDuration: 0.4
        property real slideInDuration: 0.5
        property var slideOutAnimationCurve: [[0, 0], [0.5, 0.25], [1, 1]]
        property var slideInAnimationCurve: [[0, 0], [0.5, 0.85], [1, 1]]
    }

    HandFan {
        id: fan

        BindTween { name: "HandWrapperTween" }
        Script { type: "TweenAnimation"; fields: ({ property: "y", from: 260, to: 0, duration: 0.6, ease: "OutBack" }) }
    }
}
