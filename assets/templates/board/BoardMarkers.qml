import QtQuick
import Corvanta

// What the game puts on the board, and the souvenirs' tray. It lies below the HUD and the cards.
Item {
    anchors.fill: parent

    Item {
        Script { type: "MapPinViewManager"; property string mapPinViewTemplate: "BoardPin" }
        Script { type: "ScaleWithZoom"; property real zoomedScale: 0.55 }
    }
    Script {
        type: "TrainTokenView"
        property string fallbackCarriageTemplate: "PF_BaseCarriageA"
        property string fallbackLocomotiveTemplate: "PF_BaseLocomotiveA"
    }
    Script { type: "StationTokenProvider"; property string stationTemplate: "StationToken" }
    Script {
        type: "BonusCardImageProvider"
        property var longestRoute: [{ theme: "Classic", sprite: "Bonus_LongestRoute" }]
        property var globetrotter: [{ theme: "Classic", sprite: "Bonus_Globetrotter" }]
        property var explorer: [{ theme: "Classic", sprite: "Bonus_Explorer" }]
    }

    Item {
        property bool blocksPointer: false

        anchors.fill: parent

        Script { type: "OpponentRouteSelectUI"; property string trainCardViewTemplate: "TrainCard"; property var cardOffset: [0, -143] }
    }
    StationButtons {}
}
