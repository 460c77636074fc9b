import QtQuick
import Corvanta

// The leaderboards: single player or online, this season or the Hall of Fame, and the player's statistics.
Item {
    objectName: "LeaderboardUI_V2"
    anchors.fill: parent

    BindingManager {}

    // A board's two lists: the season's best, and the rows around the player.
    component Board: Item {
        id: board
        property string suffix
        property string mainPanel
        visible: false
        BindSceneObject { name: board.mainPanel }

        Column {
            width: parent.width
            spacing: 8
            Item {
                width: parent.width; height: 40
                Label { x: 26; width: 200; color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Column/Place" }
                Label { x: 266; width: 300; color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Column/Player" }
                Label { x: parent.width - 264; width: 130; color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Column/Stars"; horizontalAlignment: Text.AlignRight }
                Label { x: parent.width - 124; width: 104; color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Column/Wins"; horizontalAlignment: Text.AlignRight }
            }
            ScrollList {
                id: best
                width: parent.width; height: 500
                content: Column {
                    width: parent.width
                    spacing: 8
                    BindCollection {
                        name: "LeaderboardTop10EntryCollection" + board.suffix
                        row: "LeaderboardEntryDefault"
                        choices: [{ id: "LeaderboardEntryDefault", row: "LeaderboardEntryDefault" },
                                  { id: "LeaderboardEntryMainPlayer", row: "LeaderboardEntryMainPlayer" }]
                    }
                }
                Spinner { anchors.centerIn: parent; visible: false; BindSceneObject { name: "LeaderboardLoadingTop10" + board.suffix } }
            }
            // Only over rows: a player among the best has none around them.
            // In line with the rows above, which the list insets by its padding and its bar.
            Label { x: best.padding; color: Theme.paper; term: "Leaderboards/Text/AroundYou"; visible: aroundYou.implicitHeight > 0 }
            Column {
                id: aroundYou
                x: best.padding
                width: best.contentWidth
                spacing: 8
                BindCollection {
                    name: "LeaderboardLocalAreaEntryCollection" + board.suffix
                    row: "LeaderboardEntryDefault"
                    choices: [{ id: "LeaderboardEntryDefault", row: "LeaderboardEntryDefault" },
                              { id: "LeaderboardEntryMainPlayer", row: "LeaderboardEntryMainPlayer" }]
                }
                Spinner { visible: false; BindSceneObject { name: "LeaderboardLoadingLocalArea" + board.suffix } }
            }
        }
    }
    // One figure of the statistics page.
    component Figure: Column {
        property string term
        property string textId
        width: 300
        spacing: 2
        Label { width: parent.width; color: Theme.mist; font.pixelSize: Theme.smallSize; wrapMode: Text.Wrap; term: parent.term }
        Title { width: parent.width; font.pixelSize: Theme.headingSize; color: Theme.paper; BindText { name: textId } }
    }
    // A board's record on the service: highest rank, most stars and longest winning run.
    component Record: Column {
        property string heading
        property string icon
        property string rank
        property string stars
        property string streak
        property string played
        property string won
        spacing: 12
        width: 2 * 200 + Theme.padding
        Title { font.pixelSize: Theme.headingSize; color: Theme.brass; term: heading }
        Row {
            spacing: 16
            Picture { width: 72; height: 72; BindSceneObject { name: icon } BindSprite { name: icon } }
            Column {
                Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/HighestRank" }
                Title { font.pixelSize: Theme.headingSize; color: Theme.paper; BindLocalisedText { name: rank } }
            }
        }
        Row {
            spacing: Theme.padding
            Figure { width: 200; term: "Leaderboards/Text/Statistic/MostStars"; textId: stars }
            Figure { width: 200; term: "Leaderboards/Text/Statistic/WinStreak"; textId: streak }
        }
        Row {
            spacing: Theme.padding
            Figure { width: 200; term: "Leaderboards/Text/Statistic/GamesPlayed"; textId: played }
            Figure { width: 200; term: "Leaderboards/Text/Statistic/GamesWon"; textId: won }
        }
    }

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Rectangle { anchors.fill: parent; color: Theme.ink }

        IconButton {
            id: back
            x: Theme.margin; y: Theme.margin
            icon: "Back"; color: Theme.paper
            BindButton { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "Leaderboards/Text/Title"; color: Theme.paper; font.pixelSize: 64
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: back.verticalCenter }
            spacing: Theme.gap
            ButtonPrompt { anchors.verticalCenter: parent.verticalCenter; visible: false; action: "LeaderboardScreen_ChangeTabLeft"; BindSceneObject { name: "ConsoleLeftTrigger" } }
            BoardTab { term: "Leaderboards/Tab/Leaderboard"; selectedState: "LeaderboardTabSelectedState"; disabledState: "LeaderboardTabDisabledState"; BindButton { name: "LeaderboardTabButton" } }
            BoardTab { term: "Leaderboards/Tab/HallOfFame"; selectedState: "HallOfFameSelectedState"; disabledState: "HallOfFameDisabledState"; BindButton { name: "HallOfFameTabButton" } }
            BoardTab { term: "Leaderboards/Tab/Statistics"; selectedState: "StatisticsSelectedState"; disabledState: "StatisticsDisabledState"; BindButton { name: "StatisticsTabButton" } }
            ButtonPrompt { anchors.verticalCenter: parent.verticalCenter; visible: false; action: "LeaderboardScreen_ChangeTabRight"; BindSceneObject { name: "ConsoleRightTrigger" } }
            IconButton {
                icon: "Help"; color: Theme.inkLight
                BindButton { name: "ButtonLearnAboutStars" }
                Badge { x: 44; y: -4; width: 24; height: 24; color: Theme.coral; BindSceneObject { name: "LearnAboutStarsNotificationIcon" } }
                ButtonPrompt { x: 44; y: 40; visible: false; action: "LeaderboardScreen_ShowInfoPopup"; BindSceneObject { name: "LearnAboutStarsControllerIcon" } }
            }
        }

        Item {
            id: body
            anchors { left: parent.left; right: parent.right; top: back.bottom; bottom: parent.bottom; margins: Theme.margin }

            // Which players' board, and the season's state.
            Column {
                id: side
                width: 320
                spacing: Theme.gap
                BindSceneObject { name: "LeaderboardVerticalTabs" }
                BoardTab { width: parent.width; term: "Leaderboards/Tab/SinglePlayer"; selectedState: "SingleModeSelectedState"; BindButton { name: "SingleModeTabButton" } }
                BoardTab { width: parent.width; term: "Leaderboards/Tab/Online"; selectedState: "OnlineModeSelectedState"; BindButton { name: "OnlineModeTabButton" } }
                SeasonStatus { width: parent.width }
                Label {
                    width: parent.width; visible: false; color: Theme.brass; wrapMode: Text.Wrap
                    term: "Leaderboards/Text/Congratulation"
                    BindSceneObject { name: "LeaderboardCongratulation" }
                }
                Label {
                    width: parent.width; visible: false; color: Theme.mist; wrapMode: Text.Wrap
                    term: "Leaderboards/Text/NoRank"
                    BindSceneObject { name: "LeaderboardNoRankToShow" }
                }
            }

            Item {
                anchors { left: side.right; leftMargin: Theme.margin; right: parent.right; top: parent.top; bottom: parent.bottom }

                Board { anchors.fill: parent; suffix: ""; mainPanel: "LeaderboardMainPanel" }
                Board { anchors.fill: parent; suffix: "HoF"; mainPanel: "LeaderboardMainPanelHoF" }
                // While the season's stars are added, the Hall of Fame has nothing to show.
                Label {
                    y: 200; width: parent.width; visible: false; color: Theme.mist; wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    term: "Leaderboards/Text/HallOfFameBreak"
                    BindSceneObject { name: "HallofFameDowntimeTop10" }
                }
                Item { visible: false; BindSceneObject { name: "HallofFameDowntimeLocal" } }

                // The player's statistics.
                Item {
                    anchors.fill: parent
                    visible: false
                    BindSceneObject { name: "LeaderboardStatsPanel" }

                    ScrollList {
                        anchors.fill: parent
                        visible: false
                        BindSceneObject { name: "LeaderboardStatsMain" }
                        content: Column {
                            width: parent.width
                            spacing: Theme.margin
                            Row {
                                spacing: Theme.margin
                                Record { heading: "Leaderboards/Text/Statistic/Online"; icon: "HighestRankIconOnline"; rank: "HighestRankOnlineText"; stars: "StatMostStarsMP"; streak: "StatWinStreakMP"; played: "StatGamesPlayedMP"; won: "StatGamesWonMP" }
                                Record { heading: "Leaderboards/Text/Statistic/SinglePlayer"; icon: "HighestRankIconSP"; rank: "HighestRankSPText"; stars: "StatMostStarsSP"; streak: "StatWinStreakSP"; played: "StatGamesPlayedSP"; won: "StatGamesWonSP" }
                            }
                            Title { font.pixelSize: Theme.headingSize; color: Theme.brass; term: "Leaderboards/Text/Statistic/Overall" }
                            Grid {
                                columns: 4
                                columnSpacing: Theme.padding
                                rowSpacing: Theme.padding
                                Figure { term: "Leaderboards/Text/Statistic/GamesPlayed"; textId: "StatTotalGamesPlayed" }
                                Figure { term: "Leaderboards/Text/Statistic/GamesWon"; textId: "StatTotalGamesWon" }
                                Figure { term: "Leaderboards/Text/Statistic/HoursPlayed"; textId: "StatTotalHoursPlayed" }
                                Column {
                                    width: 300
                                    Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/FavouriteMode" }
                                    Title { font.pixelSize: Theme.headingSize; color: Theme.paper; BindLocalisedText { name: "StatMostPlayedGameMode" } }
                                }
                                Figure { term: "Leaderboards/Text/Statistic/TicketsCompleted"; textId: "StatsTotalTicketsCompleted" }
                                Figure { term: "Leaderboards/Text/Statistic/TicketsPerGame"; textId: "StatsAverageTicketsPerGame" }
                                Figure { term: "Leaderboards/Text/Statistic/CompletionRate"; textId: "StatsTicketCompletionRate" }
                                Figure { term: "Leaderboards/Text/Statistic/LongestRoute"; textId: "StatsAverageLongestRoute" }
                                Figure { term: "Leaderboards/Text/Statistic/AverageScore"; textId: "StatsAverageScore" }
                                Figure { term: "Leaderboards/Text/Statistic/MostVisitedCity"; textId: "StatsMostVisitedCity"; BindSceneObject { name: "MostVisitedCity" } }
                                Column {
                                    width: 300
                                    Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/FavouriteMap" }
                                    Title { width: parent.width; font.pixelSize: Theme.headingSize; color: Theme.paper; BindLocalisedText { name: "StatsFavouriteMapName" } }
                                    Picture { width: 280; height: 160; fit: Art.Contain; BindSceneObject { name: "StatsFavoriteMapImage" } BindSprite { name: "StatsFavoriteMapImage" } }
                                }
                                // The ticket completed most often, as a card of its map.
                                Column {
                                    width: 300
                                    spacing: 8
                                    visible: false
                                    BindSceneObject { name: "FavouriteTicket" }
                                    Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/FavouriteTicket" }
                                    Item {
                                        id: favouriteTicket
                                        width: 240; height: 152
                                        TicketCardProvider { id: favouriteTicketCards }
                                        Script {
                                            type: "FavouriteMapManager"
                                            property Item destinationCardParent: favouriteTicket
                                            property Item ticketCards: favouriteTicketCards
                                        }
                                        BindSceneObject { name: "FavouriteMapManager" }
                                    }
                                }
                            }
                            // What the player picks most: a traveller in a colour, and the train in it.
                            Row {
                                spacing: Theme.padding
                                Column {
                                    width: 300
                                    spacing: 8
                                    Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/FavouriteCharacter" }
                                    Item { width: 120; height: 120; BindSceneObject { name: "CharacterPositioner" } }
                                    Title { width: parent.width; font.pixelSize: Theme.headingSize; color: Theme.paper; BindLocalisedText { name: "StatsFavouriteCharacterName" } }
                                }
                                Column {
                                    width: 300
                                    spacing: 8
                                    Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/FavouriteColour" }
                                    Box { width: 120; height: 120; radius: 60; BindSceneObject { name: "FavoriteColour" } BindImageColour { name: "FavoriteColour" } }
                                    Title { width: parent.width; font.pixelSize: Theme.headingSize; color: Theme.paper; BindLocalisedText { name: "StatsFavouriteColourName" } }
                                }
                                Column {
                                    width: 300
                                    spacing: 8
                                    Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/FavouriteLocomotive" }
                                    Picture { width: 120; height: 120; fit: Art.Contain; BindSceneObject { name: "LocomotivePreview" } BindSprite { name: "LocomotivePreview" } BindImageColour { name: "LocomotivePreviewColour" } }
                                    Title { width: parent.width; font.pixelSize: Theme.headingSize; color: Theme.paper; BindLocalisedText { name: "StatsFavouriteLocomotiveName" } }
                                }
                                Column {
                                    width: 300
                                    spacing: 8
                                    Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Statistic/FavouriteCarriage" }
                                    Picture { width: 120; height: 120; fit: Art.Contain; BindSceneObject { name: "CarriagePreview" } BindSprite { name: "CarriagePreview" } BindImageColour { name: "CarriagePreviewColour" } }
                                    Title { width: parent.width; font.pixelSize: Theme.headingSize; color: Theme.paper; BindLocalisedText { name: "StatsFavouriteCarriage" } }
                                }
                            }
                            Title { font.pixelSize: Theme.headingSize; color: Theme.brass; term: "Leaderboards/Text/Statistic/BestScores" }
                            Title {
                                font.pixelSize: Theme.headingSize; color: Theme.paper
                                term: "Leaderboards/Text/Statistic/NoneYet"
                                BindSceneObject { name: "MapScoresNone" }
                            }
                            Column {
                                width: parent.width; height: 300
                                spacing: 0
                                BindSceneObject { name: "MapScoresNoGrid" }
                                BindCollection {
                                    name: "MapScoresNoGrid"
                                    row: Component {
                                        Row {
                                            height: 300
                                            spacing: Theme.padding
                                            BindingManager {}
                                            BindCollection {
                                                name: "MapRowMaps"
                                                row: Component {
                                                    Box {
                                                        width: 240; height: 260; color: Theme.inkLight
                                                        BindingManager {}
                                                        BindImageColour { name: "MapGridColour" }
                                                        Column {
                                                            anchors { fill: parent; margins: Theme.gap }
                                                            spacing: 8
                                                            BindSceneObject { name: "MapStatsDataHolder" }
                                                            Label { width: parent.width; color: Theme.paper; BindLocalisedText { name: "MapName" } }
                                                            Picture { width: parent.width; height: 150; fit: Art.Contain; BindSprite { name: "BestScoreMap" } }
                                                            // Points, which are no stars: the number and its unit.
                                                            Row {
                                                                spacing: 8
                                                                Title { font.pixelSize: Theme.headingSize; color: Theme.brass; BindText { name: "MapScore" } }
                                                                Label { y: 8; color: Theme.mist; term: "Leaderboards/Text/Statistic/Points" }
                                                            }
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Spinner { anchors.centerIn: parent; visible: false; BindSceneObject { name: "StatisticsLoading" } }
                }

                // Signed out: the boards ask the player to sign in.
                Column {
                    anchors.centerIn: parent
                    width: 720
                    spacing: Theme.padding
                    visible: false
                    BindSceneObject { name: "LeaderboardLumoraSignIn" }
                    Label { width: parent.width; color: Theme.paper; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; term: "Leaderboards/Text/SignIn" }
                    PrimaryButton {
                        anchors.horizontalCenter: parent.horizontalCenter; term: "Leaderboards/Button/SignIn"
                        BindButton { name: "LumoraButton" }
                        ButtonPrompt { anchors { left: parent.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } visible: false; action: "LeaderboardScreen_SignInLumora"; BindSceneObject { name: "LumoraSignInControllerIcon" } }
                    }
                }
            }
        }

        // On every tab, since a service that is down leaves each of them without its figures.
        Box {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: 88
            visible: false
            color: Theme.inkLight
            BindSceneObject { name: "LeaderboardErrorMessage" }
            Row {
                anchors { fill: parent; leftMargin: Theme.padding }
                spacing: Theme.gap
                Picture { y: 24; width: 40; height: 40; sprite: "Icon_Warning"; tint: Theme.coral }
                Label { width: parent.width - 120; height: parent.height; color: Theme.paper; wrapMode: Text.Wrap; term: "Leaderboards/Text/Error" }
            }
        }

        Scrim {
            visible: false
            BindSceneObject { name: "LearnAboutStarsPopup" }
            Dialog {
                term: "Leaderboards/Text/Stars/Title"
                content: [
                    Label { width: parent.width; wrapMode: Text.Wrap; term: "Leaderboards/Text/Stars/Body" },
                    PrimaryButton { anchors.right: parent.right; term: "General/Button/OK"; BindButton { name: "LearnAboutStarsCloseButton" } }
                ]
            }
        }
    }
}
