import QtQuick
import Corvanta

// The globe: a disc of sea through which the lands turn and zoom to the region of the chosen map.
Item {
    id: view
    width: 640
    height: 640
    BindSceneObject { name: "GlobeScene" }

    Script {
        type: "GlobeManager"
        fields: ({
            globe: world,
            panel: view,
            pixelsPerDegree: 4,
            countries: [
                { rotation: Qt.vector3d(62.5, -125, 0), scale: Qt.vector3d(22, 22, 22), highlight: kettrim.highlight, landmark: kettrim.landmark },
                { rotation: Qt.vector3d(82.5, -25, 0), scale: Qt.vector3d(22, 22, 22), highlight: brennor.highlight, landmark: brennor.landmark },
                { rotation: Qt.vector3d(70, 87.5, 0), scale: Qt.vector3d(24, 24, 24), highlight: yarrowin.highlight, landmark: yarrowin.landmark },
                { rotation: Qt.vector3d(-20, 150, 0), scale: Qt.vector3d(22, 22, 22), highlight: dunmarrow.highlight, landmark: dunmarrow.landmark },
                { rotation: Qt.vector3d(-45, 37.5, 0), scale: Qt.vector3d(20, 20, 20), highlight: eskervale.highlight, landmark: eskervale.landmark },
                { rotation: Qt.vector3d(-62.5, -87.5, 0), scale: Qt.vector3d(24, 24, 24), highlight: rookhallow.highlight, landmark: rookhallow.landmark },
                { rotation: Qt.vector3d(-25, -175, 0), scale: Qt.vector3d(22, 22, 22), highlight: grisvald.highlight, landmark: grisvald.landmark }
            ]
        })
    }

    Item {
        id: disc
        anchors.fill: parent
        clip: true

        Rectangle { anchors.fill: parent; color: "#3C7F92" }
        Item {
            id: world
            x: disc.width / 2
            y: disc.height / 2
            width: 0
            height: 0

            // Lines of latitude and longitude, which show the turn.
            Repeater {
                model: 9
                Rectangle { required property int index; x: -1200; y: (index - 4) * 160; width: 2400; height: 3; color: "#4F93A5" }
            }
            Repeater {
                model: 13
                Rectangle { required property int index; x: (index - 6) * 200; y: -800; width: 3; height: 1600; color: "#4F93A5" }
            }
            GlobeRegion { id: kettrim; mapId: "Kettrim"; x: -500; y: -250; land: "#D8C08A" }
            GlobeRegion { id: brennor; mapId: "Brennor"; x: -100; y: -330; land: "#B9C98A"; size: 240 }
            GlobeRegion { id: yarrowin; mapId: "Yarrowin"; x: 350; y: -280; land: "#E2D2A6"; size: 200 }
            GlobeRegion { id: dunmarrow; mapId: "Dunmarrow"; x: 600; y: 80; land: "#C7A77A"; size: 230 }
            GlobeRegion { id: eskervale; mapId: "Eskervale"; x: 150; y: 180; land: "#DCE3E6"; size: 260 }
            GlobeRegion { id: rookhallow; mapId: "Rookhallow"; x: -350; y: 250; land: "#A9BE7F"; size: 200 }
            GlobeRegion { id: grisvald; mapId: "Grisvald"; x: -700; y: 100; land: "#C4B59B"; size: 220 }
        }
    }
    // The disc's edge: a ring in the screen's colour over the corners of the clipped picture, and a rim.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.46
        height: width
        radius: width / 2
        color: "transparent"
        border { width: parent.width * 0.23; color: Theme.ink }
    }
    // A soft glow of the atmosphere, and the rim.
    Rectangle { anchors.centerIn: parent; width: parent.width + 48; height: width; radius: width / 2; color: "transparent"; border { width: 24; color: Theme.sea } opacity: 0.35 }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 6; color: Theme.paper }
        opacity: 0.7
    }
}
