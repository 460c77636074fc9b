import QtQuick
import Corvanta

// What floats over the board or flies to and from it. It lies above the cards, and below toasts and menus.
Item {
    id: flights

    component Layer: Item {
        property bool blocksPointer: false

        anchors.fill: parent
    }

    anchors.fill: parent

    Item { id: discards; x: flights.width / 2; y: -160 }
    SouvenirTray {}
    Layer {
        blocksPointer: true
        // The map shrinks as the camera rises, and the icons with it, so that they keep clear of the names.
        Script {
            type: "SouvenirView"; property string souvenirIconTemplate: "SouvenirIcon"
            property real targetScale: 2.5; property real zoomedOut2DHoverScale: 0.8; property real zoomedIn2dHoverScale: 1.7
        }
    }
    TunnelCards { discardPile: discards }
    ClaimPanel {}
    Layer {
        Script {
            type: "TrainPlacingView"
            property string trainCardViewTemplate: "TrainCard"
            property list<Item> cardFanSpline: [fanLeft, fanMiddle, fanRight]
            property Item discardDeck: discards
            property real trainDropHeight: 0.45
            property var highlight: ({ scaleCurve: [[0, 0], [0.5, 0.8], [1, 1]] })
            property var mandalaHighlight: ({ delayBetweenCarriages: 0.07, scaleCurve: [[0, 0], [0.5, 0.8], [1, 1]] })
        }
        Item { id: fanLeft; x: fanMiddle.x - 360; y: fanMiddle.y + 70 }
        Item { id: fanMiddle; x: flights.width / 2; y: flights.height - 380 }
        Item { id: fanRight; x: fanMiddle.x + 360; y: fanMiddle.y + 70 }
    }
    Layer { Script { type: "TrainsSplineView"; property real runDuration: 1.1; property real landingDuration: 0.35 } }
    Layer {
        Script { type: "StationPlacingView"; property real screenMiddleRotation: 8 }
        Script { type: "ScaleWithZoom"; property real zoomedScale: 0.85 }
    }
    Layer { Script { type: "MandalaView"; property Component mandalaTemplate: Art { width: 300; height: 190; sprite: "Bonus_Mandala" } } }
    Layer {
        Script { type: "PostcardView"; property string postcardTemplate: "Postcard"; property real finalScale: 1.3; property real rotationDuration: 1.2; property real endInterval: 1 }
    }
    Layer {
        Script { type: "LongestRouteView"; property string infoLabelTemplate: "BonusLabel"; property real trainPlacingInterval: 0.12; property real nodePunchScale: 0.7 }
    }
}
