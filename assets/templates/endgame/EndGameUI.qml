import QtQuick
import Corvanta

// The final scores, counted line by line: the strips on the left, the line being counted on the right.
Item {
    id: root
    anchors.fill: parent

    BindingManager {}
    Script { type: "EndGameView" }

    component Slot: Item {
        id: slot
        property int index
        width: 920; height: 112

        BindingManager {}
        BindSceneObject { name: "StripPosition" + slot.index }
        Item {
            width: 112; height: 112
            BindSceneObjectChooser { name: "PlaceChooser" }
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.inkLight; BindSceneObject { name: "PlaceDefault" } }
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.sea; BindSceneObject { name: "PlaceLocal" } }
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.coral; BindSceneObject { name: "PlaceSelected" } }
        }
        Title { width: 112; height: 112; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: Theme.paper; BindText { name: "PlaceText" } }
    }
    component Banner: Panel {
        property alias term: heading.term
        anchors.centerIn: parent
        width: 900; height: 200
        visible: false
        Title { id: heading; anchors.centerIn: parent; color: Theme.brass; font.pixelSize: Theme.displaySize * 0.75 }
    }

    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Item {
            // All of it fits 1920 by 1080, which every window shows.
            anchors.centerIn: parent
            width: 1920; height: 1080

            Panel {
                x: 296; y: 72; width: 1000; height: 936
                dark: true

                Title { x: 40; y: 28; term: "End Game/Text/FinalScores"; color: Theme.brass }
                ScoreBarLegend { x: 292; y: 872 }
                // The bonus tickets of this game, over the column where the strips show who won them.
                Row {
                    x: 560; y: 24; height: 84; spacing: 16
                    Picture { width: 120; height: 84; visible: false; BindSprite { name: "LongestRouteTicketImage" } }
                    Item {
                        width: 120; height: 84; visible: false
                        BindSceneObject { name: "GlobetrotterBonusContainer" }
                        Picture { anchors.fill: parent; BindSprite { name: "GlobetrotterTicketImage" } }
                    }
                    Picture { width: 120; height: 84; visible: false; BindSprite { name: "ExplorerBonusImage" } }
                }
                Column {
                    x: 40; y: 136; spacing: 40
                    Slot { index: 0 }
                    Slot { index: 1 }
                    Slot { index: 2 }
                    Slot { index: 3 }
                    Slot { index: 4 }
                }
                Item {
                    x: 40; y: 136; width: 920; height: 760
                    BindCollection { name: "PlayerStripCollection"; row: Component { EndGameStrip { showsPlace: false } } }
                }
            }
            Panel {
                x: 1328; y: 232; width: 560; height: 616
                visible: false

                BindSceneObject { name: "CurrentPointSource" }
                Item {
                    anchors.fill: parent
                    BindTween { name: "PointSourceImageInAnim" }
                    Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 0.8, to: 1, duration: 0.2, ease: "OutBack" }) }
                    Item {
                        anchors.fill: parent
                        BindTween { name: "PointSourceImageOutAnim" }
                        Script { type: "TweenAnimation"; fields: ({ property: "opacity", from: 1, to: 0, duration: 0.3 }) }

                        Box { x: 32; y: 32; width: 496; height: 8; radius: 4; BindImageColour { name: "PlayerColourImage" } }
                        Item {
                            x: 32; y: 72; width: 496; height: 360
                            BindSceneObjectChooser { name: "PointSourceImage" }
                            Picture { anchors.centerIn: parent; width: 180; height: 240; sprite: "Token_Station_Base"; BindSceneObject { name: "Stations" } }
                            Picture { anchors.centerIn: parent; width: 240; height: 340; sprite: "Bonus_LongestRoute"; BindSceneObject { name: "LongestRouteTicket" } }
                            Picture { anchors.centerIn: parent; width: 240; height: 340; sprite: "Bonus_Globetrotter"; BindSceneObject { name: "GlobetrotterBonus" } }
                            Picture { anchors.centerIn: parent; width: 240; height: 340; sprite: "Bonus_Mandala"; BindSceneObject { name: "MandalaBonus" } }
                            Picture { anchors.centerIn: parent; width: 240; height: 340; sprite: "Bonus_Explorer"; BindSceneObject { name: "ExplorerBonus" } }
                            Item {
                                anchors.fill: parent
                                BindSceneObject { name: "Souvenirs" }
                                Picture { anchors.centerIn: parent; width: 160; height: 160; sprite: "Souvenir_Yellow" }
                                Item {
                                    anchors.centerIn: parent
                                    Script { type: "EndGameSouvenirCollection"; property string souvenirIconTemplate: "SouvenirIcon"; property real souvenirIconScale: 1.4 }
                                    BindSceneObject { name: "EndGameSouvenirCollection" }
                                }
                            }
                            Item {
                                anchors.fill: parent
                                BindSceneObject { name: "DestinationTicket" }
                                // A ticket card is 228 by 146 and hangs from its top left corner.
                                Item { x: 248 - 228; y: 180 - 146; scale: 2; transformOrigin: Item.TopLeft; BindSceneObject { name: "DestinationTicketParent" } }
                            }
                        }
                        Heading { x: 32; y: 452; width: 496; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.ink; BindLocalisedText { name: "PointSourceName" } }
                        Title { x: 32; y: 528; width: 496; horizontalAlignment: Text.AlignHCenter; color: Theme.sea; font.pixelSize: Theme.headingSize; BindText { name: "PieceCount" } }
                        Title { x: 32; y: 528; width: 496; horizontalAlignment: Text.AlignHCenter; color: Theme.sea; font.pixelSize: Theme.headingSize; BindText { name: "MandalaAnimCountText" } }
                    }
                }
            }
            Banner { term: "End Game/Text/GlobetrotterBanner"; BindSceneObject { name: "GlobetrotterBanner" } }
            Banner { term: "End Game/Text/MandalaBanner"; BindSceneObject { name: "MandalaBanner" } }
            Banner { term: "End Game/Text/SouvenirBanner"; BindSceneObject { name: "SouvenirBanner" } }

            Button { id: skip; x: 1568; y: 920; width: 320; visible: false; term: "In-Game/Button/Skip"; BindButton { name: "SkipButton" } }
            // A tap anywhere hurries the player being counted, which nothing else would tell.
            Panel {
                visible: skip.visible
                dark: true
                radius: 24
                anchors.right: skip.right
                anchors.bottom: skip.top
                anchors.bottomMargin: Theme.gap
                width: hurry.width + 2 * Theme.margin; height: hurry.height + 20

                Label {
                    id: hurry
                    anchors.centerIn: parent
                    color: Theme.paper
                    term: "End Game/Text/TapToHurry"
                    BindLocalisedText { name: "HurryText" }
                }
            }
            Button {
                x: 1568; y: 920; width: 320
                visible: false
                term: "In-Game/Button/Skip"

                BindButton { name: "ConsoleSkipButton" }
                ButtonPrompt { x: -60; y: 12; action: "Core_ControllerNorthButton" }
            }
        }
    }
}
