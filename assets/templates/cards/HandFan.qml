import QtQuick
import Corvanta

// The "Panel" of a hand, with the arc that its stacks lie along. Ten of them fit between the local player's
// tickets and the deck, and each shows at least four fifths of itself above the screen's edge.
Item {
    id: fan
    property real lift: 0
    readonly property Item locators: locators

    width: parent.width
    height: parent.height

    BindSceneObject { name: "Panel" }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 150; bottom: parent.bottom; bottomMargin: 88 + fan.lift }

        Item {
            id: arc

            BindSceneObject { name: "HandSpline" }
            Item { id: left; x: -700; y: 56 }
            Item { id: centre }
            Item { id: right; x: 700; y: 56 }
            Script { type: "AttachSplineToUI"; property Item leftHandle: left; property Item centreHandle: centre; property Item rightHandle: right }
        }
    }
    Item { id: locators; Script { type: "TrainCardLocatorManager"; property Item spline: arc } }
}
