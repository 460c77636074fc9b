import QtQuick
import Corvanta

// The results: the winner on the left, every player's strip in final order, and the ways on.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "VictoryScreenView" }

    // One of the players level in first place, beside the others.
    component SharedWinner: Item {
        property string slot
        width: sharedWinners.face; height: width
        visible: false
        BindSceneObject { name: slot }
        Script { type: "UITintSystem" }

        Box {
            anchors.fill: parent
            radius: width / 2
            Script { type: "UITintImage" }
            Item { anchors { fill: parent; margins: 8 } BindSceneObject { name: slot + "Image" } }
        }
    }

    Item {
        anchors.fill: parent

        BindingManager {}
        BindSceneObject { name: "RegularLayout" }
        Scrim {
            visible: false

            BindSceneObject { name: "Panel" }
            Item {
                anchors.centerIn: parent
                width: 1920; height: 1080

                Panel {
                    x: 296; y: 72; width: 464; height: 936
                    dark: true

                    Item {
                        anchors.fill: parent
                        BindSceneObject { name: "WinnerPanel" }
                        Script { type: "UITintSystem" }

                        Title {
                            x: 32; y: 28; width: 400; horizontalAlignment: Text.AlignHCenter; term: "End Game/Text/Winner"; color: Theme.brass
                            BindLocalisedText { name: "WinnerTitle" }
                        }
                        Box {
                            x: 72; y: 132; width: 320; height: 320; radius: 160
                            BindSceneObject { name: "WinnerPortrait" }
                            Script { type: "UITintImage" }
                            Item { anchors { fill: parent; margins: 16 } BindSceneObject { name: "CharacterImage" } }
                        }
                        Picture { x: 336; y: 124; width: 88; height: 88; sprite: "Icon_Trophy"; tint: Theme.brass }
                        Title {
                            x: 32; y: 480; width: 400; height: 120
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                            font.pixelSize: Theme.headingSize; color: Theme.paper
                            BindText { name: "PlayerName" }
                        }
                    }
                    // Outside the winner's panel, whose tint would colour them all alike.
                    Grid {
                        id: sharedWinners
                        readonly property int shown: [w1, w2, w3, w4, w5].filter(face => face.visible).length
                        readonly property real face: shown <= 2 ? 160 : shown === 3 ? 122 : shown === 4 ? 120 : 112

                        anchors.horizontalCenter: parent.horizontalCenter
                        // Below the trophy, and clear of the names.
                        y: Math.max(216, 132 + (320 - height) / 2)
                        columns: shown === 4 ? 2 : Math.max(1, Math.min(3, shown))
                        spacing: 16

                        SharedWinner { id: w1; slot: "SharedWinner1" }
                        SharedWinner { id: w2; slot: "SharedWinner2" }
                        SharedWinner { id: w3; slot: "SharedWinner3" }
                        SharedWinner { id: w4; slot: "SharedWinner4" }
                        SharedWinner { id: w5; slot: "SharedWinner5" }
                    }
                    Button {
                        x: 32; y: 700; width: 400
                        term: "End Game/Button/ViewBoard"
                        BindButton { name: "MapButton" }
                        Picture { x: 16; y: 12; width: 64; height: 48; visible: false; BindSprite { name: "MapButtonImage" } }
                    }
                    PrimaryButton { x: 32; y: 800; width: 400; term: "End Game/Button/MainMenu"; BindButton { name: "MenuButton" } }
                    PrimaryButton { x: 32; y: 800; width: 400; visible: false; term: "End Game/Button/Ranking"; BindButton { name: "ContinueToRankingButton" } }
                    Button { x: 32; y: 700; width: 400; visible: false; term: "End Game/Button/Rematch"; BindButton { name: "RematchButton" } }
                    Label { x: 32; y: 892; width: 400; visible: false; color: Theme.mist; term: "End Game/Text/LeaderboardOffline"; BindSceneObject { name: "EndScreenLeaderboardOfflineText" } }
                }
                Panel {
                    x: 792; y: 72; width: 1096; height: 936
                    dark: true

                    Title { x: 40; y: 28; term: "End Game/Text/FinalScores"; color: Theme.brass }
                    ScoreBarLegend { x: 340; y: 872 }
                    Column {
                        x: 88; y: 136; spacing: 40
                        BindCollection { name: "PlayerStripCollection"; row: Component { EndGameStrip {} } }
                    }
                }
            }
        }
        PrimaryButton {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 360; visible: false
            term: "End Game/Button/BackToResults"
            BindButton { name: "MapBackButton" }
        }
    }

    // A phone of a companion game: only its own player.
    Item {
        anchors.fill: parent

        BindingManager {}
        BindSceneObject { name: "PhoneLayout" }
        Script { type: "UITintSystem" }
        Rectangle {
            anchors.fill: parent
            visible: false
            color: Theme.ink

            BindSceneObject { name: "Panel" }
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.margin, 760)
                spacing: Theme.padding

                Box {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 320; height: 320; radius: 160
                    BindImageColour { name: "PlayerBackgroundImage" }
                    // The portrait sits in the middle of its ring, which shows evenly around it.
                    Item { anchors { fill: parent; margins: 16 } BindSceneObject { name: "CharacterPortraitPositioner" } }
                    Picture { x: 240; y: 0; width: 88; height: 88; sprite: "Icon_Trophy"; tint: Theme.brass; visible: false; BindSceneObject { name: "TrophyImage" } }
                }
                Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; color: Theme.paper; font.pixelSize: Theme.headingSize; BindText { name: "PlayerNameText" } }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Title { color: Theme.brass; font.pixelSize: Theme.displaySize; BindText { name: "PlaceNumberText" } }
                    Title { y: 12; color: Theme.brass; BindLocalisedText { name: "PlaceSuffixLocText" } }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gap
                    Title { color: Theme.paper; BindText { name: "PointsText" } }
                    Title { color: Theme.mist; term: "End Game/Text/Points" }
                }
                PrimaryButton { anchors.horizontalCenter: parent.horizontalCenter; width: 480; term: "End Game/Button/MainMenu"; BindButton { name: "MenuButton" } }
                Button { anchors.horizontalCenter: parent.horizontalCenter; width: 480; term: "End Game/Button/Settings"; BindButton { name: "SettingsButton" } }
            }
        }
    }
}
