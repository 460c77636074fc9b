import QtQuick
import Corvanta

// A small sailing boat that goes up and down the water at the foot of the viaduct. The backdrop covers the
// screen, so on a wide one its foot, and the water with it, lies below the edge: the boat keeps to the
// picture, not to the screen.
Item {
    id: boat
    readonly property real coverScale: parent.implicitWidth > 0 && parent.implicitHeight > 0
                                       ? Math.max(parent.width / parent.implicitWidth, parent.height / parent.implicitHeight) : 1
    readonly property real pictureBottom: parent.implicitHeight > 0
                                          ? (parent.height + parent.implicitHeight * coverScale) / 2 : parent.height

    width: 120
    height: 84
    x: parent.width * 0.5 - width / 2
    y: pictureBottom - height - 6
    scale: 0.7

    Script {
        type: "BoatFollowPath"
        fields: ({
            waypoints: [Qt.vector2d(0, 0), Qt.vector2d(-520, -10), Qt.vector2d(-860, 0), Qt.vector2d(-520, 12),
                        Qt.vector2d(0, 18), Qt.vector2d(520, 12), Qt.vector2d(860, 0), Qt.vector2d(520, -10)],
            time: 600,
            resolution: 3,
            lookAhead: 0.01,
            pathMode: "Side",
            // About five pixels a second, in one step each second: every step has the whole window drawn
            // again, which an idle menu pays for in full on a machine without a graphics card.
            stepsPerSecond: 1
        })
    }
    // The sail, the hull and its wake.
    Rectangle { x: 52; y: 0; width: 6; height: 58; color: Theme.ink }
    Rectangle { x: 60; y: 6; width: 40; height: 48; radius: 4; color: Theme.paper }
    Rectangle { x: 18; y: 14; width: 32; height: 40; radius: 4; color: Theme.brass }
    Rectangle { x: 4; y: 56; width: 112; height: 22; radius: 11; color: Theme.coral }
    Rectangle { x: 0; y: 78; width: 120; height: 4; radius: 2; color: Theme.mist; opacity: 0.6 }
}
