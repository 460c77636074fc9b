import QtQuick
import Corvanta

// The "Panel" of a hand, with the arc that its stacks lie along. Ten of them fit between the local player's
// tickets and the deck, and each shows at least four fifths of itself above the screen's edge. On a screen
// held upright the player's panel and tickets take the bottom row, so the arc spans the screen above them.
Item {
    id: fan
    property real lift: 0
    readonly property Item locators: locators
    readonly property bool isUpright: height > width
    readonly property real reach: isUpright ? width / 2 - 70 : 700

    width: parent.width
    height: parent.height

    BindSceneObject { name: "Panel" }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: fan.isUpright ? 0 : 150; bottom: parent.bottom; bottomMargin: (fan.isUpright ? 300 : 88) + fan.lift }

        Item {
            id: arc

            BindSceneObject { name: "HandSpline" }
            Item { id: left; x: -fan.reach; y: fan.isUpright ? 24 : 56 }
            Item { id: centre }
            Item { id: right; x: fan.reach; y: fan.isUpright ? 24 : 56 }
            Script { type: "AttachSplineToUI"; property Item leftHandle: left; property Item centreHandle: centre; property Item rightHandle: right }
        }
    }
    Item { id: locators; Script { type: "TrainCardLocatorManager"; property Item spline: arc } }
}
