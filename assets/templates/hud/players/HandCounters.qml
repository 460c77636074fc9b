import QtQuick
import Corvanta

// The counters that follow a panel's carriages: cards, tickets and stations.
Row {
    id: row
    property string stationsId: "StationsCountObject"

    spacing: 10

    PanelCounter {
        pictureWidth: 14
        textId: "TrainCardsCountText"; objectId: "TrainCardsCountObject"

        Rectangle { y: 4; width: 14; height: 20; radius: 3; color: Theme.paper }
    }
    PanelCounter {
        textId: "TicketsCountText"; objectId: "TicketsCountObject"

        Rectangle { y: 7; width: 22; height: 14; radius: 3; color: Theme.brass }
    }
    PanelCounter {
        visible: false
        textId: "CompletedTicketsText"; objectId: "CompletedTicketsCount"

        Art { y: 3; width: 22; height: 22; sprite: "Icon_Check"; tint: "#7FD19B" }
    }
    PanelCounter {
        visible: false
        textId: "IncompleteTicketsText"; objectId: "IncompleteTicketsCount"

        Art { y: 3; width: 22; height: 22; sprite: "Icon_Close"; tint: Theme.coral }
    }
    PanelCounter {
        visible: false
        textId: "StationsCountText"; objectId: row.stationsId

        Art { y: 2; width: 22; height: 24; sprite: "Token_Station_Colour"; tint: Theme.mist }
    }
}
