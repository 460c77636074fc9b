import QtQuick
import Corvanta

// One player's numbers, and their last move or, after the game, their tickets.
Item {
    anchors.fill: parent

    BindingManager { absent: ["DrawnCard3"] }
    Script { type: "PlayerStatsPopupView"; property Item aiDebugInfoView: aiDebug }
    Script { type: "UITintSystem" }

    component Stat: Box {
        id: stat
        property string term
        property string textId

        width: 150; height: 108

        Title { y: 6; width: parent.width; horizontalAlignment: Text.AlignHCenter; BindText { name: stat.textId } }
        Label { y: 72; width: parent.width; horizontalAlignment: Text.AlignHCenter; term: stat.term; color: Theme.slate; font.pixelSize: Theme.smallSize }
    }
    component TicketList: Column {
        id: list
        property string name
        property string term

        width: parent.width
        spacing: 12

        BindSceneObject { name: list.name }
        Row { spacing: 12; Heading { term: list.term } Heading { color: Theme.slate; BindText { name: list.name + "Count" } } }
        Flow { width: parent.width; spacing: 16; BindSceneObject { name: list.name + "Parent" } }
    }

    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Panel {
            anchors.centerIn: parent
            width: 900; height: body.y + body.height + Theme.padding

            Item { x: 40; y: 32; width: 120; height: 120; BindSceneObject { name: "AvatarParent" } }
            Title { x: 184; y: 32; width: 520; height: 120; BindText { name: "PlayerStatsTitleText" } }
            Picture { x: 712; y: 52; width: 80; height: 80; BindSprite { name: "TrainStatImage" } }
            IconButton { x: parent.width - 84; y: 20; icon: "Close"; BindButton { name: "CloseButton" } }
            Row {
                x: 40; y: 176
                spacing: Theme.gap

                Stat { term: "In-Game/Text/Stats_Points"; textId: "PointsStatsText" }
                Stat { term: "In-Game/Text/Stats_Trains"; textId: "TrainsStatsText" }
                Stat { term: "In-Game/Text/Stats_Cards"; textId: "CardsStatsText"; BindSceneObject { name: "PlayerCardsStat" } }
                Stat { term: "In-Game/Text/Stats_Tickets"; textId: "TicketsStatsText"; BindSceneObject { name: "PlayerTicketsStat" } }
                Stat { term: "In-Game/Text/Stats_Stations"; textId: "StationsStatsText"; BindSceneObject { name: "PlayerStationsStat" } }
            }
            ScrollList {
                id: body
                x: 30; y: 300; width: parent.width - 60; height: Math.min(contentLength, 600)
                content: Column {
                    width: parent.width
                    spacing: Theme.gap

                    SouvenirCollection { width: parent.width; BindSceneObject { name: "SouvenirCollection" } }
                    Column {
                        spacing: Theme.gap

                        BindSceneObject { name: "StatsPreviousTurn" }
                        Heading { BindLocalisedText { name: "PreviousTurnText" } }
                        Column {
                            BindSceneObjectChooser { name: "PreviousTurnBlocks" }
                            Item { BindSceneObject { name: "NONE" } }
                            Row {
                                spacing: Theme.gap

                                BindSceneObject { name: "PTDrawCards" }
                                Picture { width: 132; height: 190; BindSprite { name: "DrawnCard1" } }
                                Picture { width: 132; height: 190; BindSprite { name: "DrawnCard2" } }
                            }
                            Row {
                                spacing: Theme.gap

                                BindSceneObject { name: "PTClaimRoute" }
                                Heading { height: 64; BindText { name: "ClaimRouteCity1" } }
                                Box { y: 28; width: 72; height: 10; Script { type: "UITintImage" } }
                                Heading { height: 64; rightPadding: 24; BindText { name: "ClaimRouteCity2" } }
                                Heading { height: 64; color: Theme.slate; BindText { name: "ClaimRouteTrainsUsed" } }
                                Picture { width: 64; height: 64; BindSprite { name: "PTTrainImage" } }
                            }
                            Row {
                                spacing: -50

                                BindSceneObject { name: "PTDrawTickets" }
                                BindCollection { name: "PTDrawTicketsGroup"; row: Component { TicketBack { BindingManager {} } } }
                            }
                            Picture { width: 84; height: 92; sprite: "Token_Station_Colour"; Script { type: "UITintImage" } BindSceneObject { name: "PTBuildStation" } }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: Theme.gap

                        BindSceneObject { name: "StatsFinalCards" }
                        TicketList { name: "StatsCompleteTickets"; term: "In-Game/Text/TicketsDone" }
                        TicketList { name: "StatsIncompleteTickets"; term: "In-Game/Text/TicketsFailed" }
                    }
                }
            }
        }
        // Beside the popup, for developers.
        AiDebugInfo { id: aiDebug; visible: false; x: Theme.padding; y: Theme.padding }
    }
}
