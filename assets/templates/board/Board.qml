import QtQuick
import Corvanta

// A board under its camera. Inside `plane` one board unit is 100 wide, and every layer starts at the origin.
Item {
    id: board
    property string baseMapId
    property color backdrop: Theme.sea

    anchors.fill: parent

    Script { type: "Camera"; property Item board: plane }
    Script {
        type: "BoardBuilder"
        property string baseMapId: board.baseMapId
        property string trackTemplate: "Track"
        property string cityTemplate: "City"
        property string nameTemplate: "CityName"
        property Item names: cityNames
    }
    Script { type: "PositionBoardCamera"; property real zoomTouchScale: 3.2 }
    // A wide screen keeps the board's height: any closer, and cities would slip under the hand.
    Script { type: "CameraDynamicFOV"; property real leftBorderWide: 0 }
    Script {
        type: "BoardView"
        property Item simplifiedMapRenderParent: standIn
        property Item fullMapParent: fullMap
        property Item simplifiedMapParent: simplifiedMap
        property Item vfxParent: effects
        property Item routesParent: routes
        property Item trainsParent: trains
        property Item cityNodesParent: cities
        property Item stationsParent: stations
        property Item pinsParent: pins
        property real pinOffsetWithSouvenir: 0.06
        property real souvenirOffsetWithPin: -0.03
    }

    // Until a map is shown. Under one, the sea would be a fill of the whole screen that the opaque map hides,
    // in every drawing.
    Rectangle { id: openSea; anchors.fill: parent; color: board.backdrop; visible: !plane.isMapShown }

    Item {
        id: plane
        readonly property bool isMapShown: [standIn, fullMap, simplifiedMap].some(
            map => map.visible && map.children.length > 0)

        // Under everything else, so that only a tap that misses every track and city lands on it.
        Item { x: -4000; y: -4000; width: 8000; height: 8000; Script { type: "BoardGround" } }
        // The sea round the maps, which all cover 27 by 19 units (`BoardPicture.qml`), reaching a tenth of a
        // unit under their edges so that no seam shows, and as far as any screen shows beyond them.
        Item {
            id: sea
            visible: plane.isMapShown
            Rectangle { x: -20000; y: -20000; width: 40000; height: 19060; color: board.backdrop }
            Rectangle { x: -20000; y: 940; width: 40000; height: 19060; color: board.backdrop }
            Rectangle { x: -20000; y: -940; width: 18660; height: 1880; color: board.backdrop }
            Rectangle { x: 1340; y: -940; width: 18660; height: 1880; color: board.backdrop }
        }
        // Each map prints the tracks' slots, the trains and the cities into its own tiles while they keep still
        // (`prints`).
        Item {
            id: standIn
            readonly property var prints: [routes, trains, cities]
            visible: false
            BoardPicture { sprite: board.baseMapId + "_Simplified_Map" }
        }
        Item { id: fullMap; readonly property var prints: [routes, trains, cities] }
        Item { id: simplifiedMap; readonly property var prints: [routes, trains, cities] }
        Item { id: effects }
        Item {
            id: routes

            // Highlighted tracks rise above it.
            Rectangle {
                id: dimmer
                property real brightness: 1

                x: -width / 2
                y: -height / 2
                z: 1
                width: 8000
                height: 8000
                color: "#101A26"
                opacity: 0.55 * (1 - brightness)

                Behavior on opacity { NumberAnimation { duration: 160 } }
                Script { type: "BoardDimmer" }
            }
        }
        Item {
            id: trains
            // Over the dimmer, as the cities are. Each route's trains lie in an item of their own.
            readonly property bool dimmed: dimmer.opacity > 0
            opacity: 1 - 0.6 * dimmer.opacity
        }
        Item {
            id: cities
            // Over the dimmer, which the map lies under.
            readonly property bool dimmed: dimmer.opacity > 0
        }
        // All the names in one geometry, from one picture of them, as sharp as the closest zoom shows them.
        Lettering {
            id: cityNames
            dimmed: dimmer.opacity > 0.3
            pixelsPerEm: 64

            Script {
                type: "ScaleTextManager"
                fields: ({
                    names: { fontSizeZoomedIn: 0.5 }, largeNames: { fontSizeZoomedIn: 0.6 },
                    mobileNames: { fontSizeZoomedIn: 0.7 }, largeMobileNames: { fontSizeZoomedIn: 0.8 }
                })
            }
        }
        Item { id: stations }
        Item { id: pins }
    }
}
