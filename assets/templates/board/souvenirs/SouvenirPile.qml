import QtQuick
import Corvanta

// The souvenirs that lie on a city, and how many they are.
Item {
    id: pile
    property bool blocksPointer: false

    BindingManager {}

    Art { x: -17; y: -13; width: 34; height: 34; sprite: "City_Disc"; tint: Theme.ink }
    SouvenirChooser { x: -17; y: -17; width: 34; height: 34; bindingId: "SouvenirChooser" }
    Rectangle {
        x: 5
        y: 1
        width: 18
        height: 18
        radius: 9
        color: Theme.ink
        border { color: Theme.paper; width: 1.2; pixelAligned: false }
        visible: false

        BindSceneObject { name: "SouvenirCountObj" }
        Script { type: "ScaleWithZoom"; property bool findIScalable: false; property real zoomedScale: 0.6 }
        Title { anchors.centerIn: parent; color: Theme.paper; font.pixelSize: 12; BindText { name: "SouvenirCountText" } }
    }
}
