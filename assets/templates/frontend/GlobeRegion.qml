import QtQuick
import Corvanta

// A land of the globe, with the outline that fades in and the landmark that grows when it is chosen.
Item {
    id: region
    property string mapId
    property color land: "#C9B27C"
    property alias highlight: highlight
    property alias landmark: landmark
    property real size: 220

    width: 0
    height: 0

    Rectangle { x: -region.size / 2; y: -region.size * 0.35; width: region.size; height: region.size * 0.7; radius: height / 2; color: region.land; rotation: -12 }
    Rectangle { x: -region.size * 0.2; y: -region.size * 0.5; width: region.size * 0.55; height: region.size * 0.5; radius: height / 2; color: Qt.darker(region.land, 1.08) }
    Rectangle { x: -region.size * 0.45; y: region.size * 0.05; width: region.size * 0.4; height: region.size * 0.35; radius: height / 2; color: Qt.lighter(region.land, 1.06) }
    Rectangle {
        id: highlight
        x: -region.size * 0.62
        y: -region.size * 0.62
        width: region.size * 1.24
        height: width
        radius: width / 2
        color: "transparent"
        border { width: 8; color: Theme.brass }
        opacity: 0
        visible: false
    }
    Rectangle {
        id: landmark
        x: -48
        y: -48
        width: 96
        height: 96
        radius: 48
        color: Theme.paper
        border { width: 4; color: Theme.brass }
        visible: false
        Art { anchors { fill: parent; margins: 14 } sprite: "MapIcon_" + region.mapId }
    }
}
