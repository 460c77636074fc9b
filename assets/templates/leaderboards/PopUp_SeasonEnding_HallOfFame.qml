import QtQuick
import Corvanta

// The season is over: where the player finished, how the stars joined the Hall of Fame, and the player's
// neighbours there. Three slides, one after the other.
Item {
    objectName: "PopUp_SeasonEnding_HallOfFame"
    anchors.fill: parent

    // The popup has no way back of its own; the device's back key reaches the screen.
    BindingManager { absent: ["BackButton"] }
    // Tells the Hall of Fame's stars one after another, for a slide that wants them told.
    Script { type: "LeaderboardEndOfSeasonPopupManager" }

    // One board's finish: the player's stars and rank, and the rows around.
    component SeasonBoard: Column {
        property string heading
        property string prefix
        property string hof: ""
        width: 760
        spacing: 12
        Row {
            spacing: 16
            height: 56
            Title { height: 56; font.pixelSize: Theme.headingSize; color: Theme.brass; term: heading }
            Picture { y: 4; width: 48; height: 48; visible: hof === ""; BindSprite { name: "SeasonRanking" + prefix + "RankIcon" } }
            Label { height: 56; visible: hof === ""; color: Theme.paper; BindLocalisedText { name: "SeasonRanking" + prefix + "RankName" } }
            Picture { y: 14; width: 28; height: 28; sprite: "Icon_Star"; tint: Theme.brass }
            Title { height: 56; font.pixelSize: Theme.headingSize; color: Theme.brass; BindText { name: "SeasonRanking" + prefix + hof + "StarCount" } }
        }
        Column {
            width: parent.width
            spacing: 8
            BindSceneObject { name: "SeasonRanking" + prefix + hof + "BindCollection" }
            Item {
                width: parent.width; height: childrenRect.height
                Column {
                    width: parent.width / scale
                    spacing: 8
                    scale: 0.72; transformOrigin: Item.TopLeft
                    BindCollection {
                        name: "SeasonRanking" + prefix + hof + "BindCollection"
                        row: "LeaderboardEntryDefault"
                        choices: [{ id: "LeaderboardEntryDefault", row: "LeaderboardEntryDefault" },
                                  { id: "LeaderboardEntryMainPlayer", row: "LeaderboardEntryMainPlayer" }]
                    }
                }
            }
        }
        Label { width: parent.width; visible: false; color: Theme.mist; wrapMode: Text.Wrap; term: "Leaderboards/Text/Season/NoGames"; BindSceneObject { name: "SeasonRanking" + prefix + hof + "NoStar" } }
    }
    // One board's sum: the Hall of Fame before, this season's stars, and the new total.
    component Sum: Row {
        property string heading
        property string suffix
        spacing: Theme.padding
        Title { width: 260; font.pixelSize: Theme.headingSize; color: Theme.brass; term: heading }
        Column { width: 200; Label { color: Theme.mist; term: "Leaderboards/Text/Season/Before" } Title { color: Theme.paper; BindText { name: "PreviousSeasonStarCount" + suffix } } }
        Caption { width: 40; height: 96; color: Theme.paper; font.pixelSize: Theme.titleSize; text: "+" }
        Column { width: 200; Label { color: Theme.mist; term: "Leaderboards/Text/Season/ThisSeason" } Title { color: Theme.paper; BindText { name: "ThisSeasonStarCount" + suffix } } }
        Caption { width: 40; height: 96; color: Theme.paper; font.pixelSize: Theme.titleSize; text: "=" }
        Column { width: 200; Label { color: Theme.mist; term: "Leaderboards/Text/Season/HallOfFame" } Title { color: Theme.brass; BindText { name: "NewHoFStarCount" + suffix } } }
    }

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: Math.min(1680, parent.width - 2 * Theme.margin); height: Math.min(900, parent.height - 2 * Theme.margin)
            dark: true

            Item {
                x: Theme.padding; y: Theme.padding; width: parent.width - 2 * Theme.padding; height: 72
                Title { visible: false; color: Theme.paper; term: "Leaderboards/Text/Season/SlideOne"; BindSceneObject { name: "Slide_OneHeader" } }
                Title { visible: false; color: Theme.paper; term: "Leaderboards/Text/Season/SlideTwo"; BindSceneObject { name: "Slide_TwoHeader" } }
                Title { visible: false; color: Theme.paper; term: "Leaderboards/Text/Season/SlideThree"; BindSceneObject { name: "Slide_Three_Header" } }
            }

            Item {
                id: slides
                x: Theme.padding; y: 120; width: parent.width - 2 * Theme.padding; height: parent.height - 120 - 128

                Item {
                    anchors.fill: parent
                    visible: false
                    BindSceneObject { name: "HoF_SlideOne" }
                    Spinner { anchors.centerIn: parent; visible: false; BindSceneObject { name: "PopupLoadingSlide1" } }
                    Row {
                        visible: false
                        spacing: Theme.margin
                        BindSceneObject { name: "Slide1RightSide" }
                        SeasonBoard { heading: "Leaderboards/Tab/Online"; prefix: "MP" }
                        SeasonBoard { heading: "Leaderboards/Tab/SinglePlayer"; prefix: "SP" }
                    }
                }
                Column {
                    anchors.centerIn: parent
                    visible: false
                    spacing: Theme.margin
                    BindSceneObject { name: "HoF_SlideTwo" }
                    Sum { heading: "Leaderboards/Tab/Online"; suffix: "Online" }
                    Sum { heading: "Leaderboards/Tab/SinglePlayer"; suffix: "SP" }
                }
                Row {
                    visible: false
                    spacing: Theme.margin
                    BindSceneObject { name: "HoF_SlideThree" }
                    SeasonBoard { heading: "Leaderboards/Tab/Online"; prefix: "MP"; hof: "HoF" }
                    SeasonBoard { heading: "Leaderboards/Tab/SinglePlayer"; prefix: "SP"; hof: "HoF" }
                }
            }

            Row {
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.padding }
                spacing: Theme.padding
                PrimaryButton { width: 320; term: "General/Button/Continue"; BindButton { name: "HoFContinueButton" } }
                Button { width: 320; visible: false; term: "Leaderboards/Button/Close"; BindButton { name: "CloseButton" } }
                PrimaryButton { width: 400; visible: false; term: "Leaderboards/Button/HallOfFame"; BindButton { name: "HoFButton" } }
            }
        }
    }
}
