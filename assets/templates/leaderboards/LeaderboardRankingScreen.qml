import QtQuick
import Corvanta

// After a ranked game: the stars won or lost, the train running to the player's new place between two
// ranks, a new rank when one was reached or lost, then the player's neighbours on the board and the rematch.
Item {
    anchors.fill: parent

    // The menu button of the rematch area is the one beside it.
    BindingManager { absent: ["RematchMainMenuButton"] }
    Script { type: "LeaderboardRankingScreenView" }

    // The stars of the game: "+10" on a gain or none, "-5" on a loss.
    component StarsChange: Title {
        property string textId
        font.pixelSize: Theme.displaySize
        term: "Leaderboards/Text/Ranking/StarChange"
        BindLocalisedText { name: textId }
    }

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            id: sheet
            anchors.centerIn: parent
            width: Math.min(1280, parent.width - 2 * Theme.margin); height: Math.min(940, parent.height - 2 * Theme.margin)
            dark: true

            // Which board, and the player's stars on it.
            Item {
                x: Theme.padding; y: Theme.padding
                width: parent.width - 2 * Theme.padding; height: 96

                Column {
                    visible: false
                    BindSceneObject { name: "LeaderboardStandardScoreChange" }
                    Title { visible: false; color: Theme.brass; term: "Leaderboards/Text/Ranking/SinglePlayerTitle"; BindSceneObject { name: "HeaderStarCountSingleMode" } }
                    Title { visible: false; color: Theme.brass; term: "Leaderboards/Text/Ranking/OnlineTitle"; BindSceneObject { name: "HeaderStarCountOnline" } }
                    SeasonStatus {}
                }
                Column {
                    visible: false
                    BindSceneObject { name: "DownTimeGroup" }
                    Title { visible: false; color: Theme.brass; term: "Leaderboards/Text/Ranking/BreakTitle"; BindSceneObject { name: "DownTimeHeader" } }
                    Title {
                        height: 48; font.pixelSize: Theme.bodySize; color: Theme.paper
                        term: "Leaderboards/Text/Season/NextSeasonIn"
                        BindLocalisedText { name: "CurrentSeasonEndsHoursMinutes" }
                    }
                }
                Row {
                    anchors.right: parent.right
                    height: 96
                    spacing: 16
                    Row {
                        height: 96
                        spacing: 10
                        BindSceneObject { name: "CurrentStarCountContainer" }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            Label { visible: false; color: Theme.mist; term: "Leaderboards/Text/Ranking/SinglePlayerStars"; BindSceneObject { name: "StarCountSingleMode" } }
                            Label { visible: false; color: Theme.mist; term: "Leaderboards/Text/Ranking/OnlineStars"; BindSceneObject { name: "StarCountOnline" } }
                        }
                        Picture { y: 28; width: 40; height: 40; sprite: "Icon_Star"; tint: Theme.brass }
                        Title { height: 96; color: Theme.brass; BindText { name: "CurrentStarAmount" } }
                    }
                    IconButton {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "Help"; color: Theme.inkLight
                        BindButton { name: "ButtonLearnAboutStars" }
                        Badge { x: 44; y: -4; width: 24; height: 24; color: Theme.coral; BindSceneObject { name: "LearnAboutStarsNotificationIcon" } }
                        ButtonPrompt { x: 44; y: 40; visible: false; action: "Core_ControllerWestButton"; BindSceneObject { name: "LearnAboutStarsControllerIcon" } }
                    }
                }
            }
            Label {
                x: Theme.padding; y: 132; width: parent.width - 2 * Theme.padding
                visible: false; color: Theme.coral; wrapMode: Text.Wrap
                term: "Leaderboards/Text/Error"
                BindSceneObject { name: "LeaderboardErrorMessage" }
            }

            // The stages, one at a time, between the header and the buttons.
            Item {
                id: stage
                x: Theme.padding; y: 180
                width: parent.width - 2 * Theme.padding; height: parent.height - 180 - 136

                Item {
                    anchors.fill: parent
                    visible: false
                    BindSceneObject { name: "LoadingPanel" }
                    Spinner { anchors.centerIn: parent }
                }

                Item {
                    anchors.fill: parent
                    visible: false
                    BindSceneObject { name: "ProgressPanel" }

                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        Label { anchors.horizontalCenter: parent.horizontalCenter; visible: false; color: Theme.paper; term: "Leaderboards/Text/Ranking/Earned"; BindSceneObject { name: "EarnedStars" } }
                        Label { anchors.horizontalCenter: parent.horizontalCenter; visible: false; color: Theme.paper; term: "Leaderboards/Text/Ranking/Lost"; BindSceneObject { name: "LostStars" } }
                        StarsChange { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.brass; textId: "StarEarnedAmount" }
                        StarsChange { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.coral; textId: "StarLostAmount"; BindSceneObject { name: "LostStars" } }
                    }
                    RankEnd { x: 0; y: 200; badge: "RankSpritePrevious"; stars: "RankStarsNumberText" }
                    Item {
                        x: parent.width - 160; y: 200; width: 160; height: 180
                        RankEnd { visible: false; opacity: 0.55; badge: "LockedRankSpriteNext"; stars: "LockedRankStarsNumberText"; BindSceneObject { name: "NextRankStageLocked" }
                            Picture { x: 112; y: 0; width: 40; height: 40; sprite: "Icon_Lock"; tint: Theme.paper }
                        }
                        RankEnd { visible: false; badge: "UnlockedRankSpriteNext"; stars: "UnlockedRankStarsNumberText"; BindSceneObject { name: "NextRankStageUnlocked" } }
                    }
                    RankProgressBar { x: 200; y: 232; width: parent.width - 400 }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        spacing: 12
                        Label { color: Theme.mist; term: "Leaderboards/Text/Ranking/NowHave" }
                        Picture { y: 2; width: 28; height: 28; sprite: "Icon_Star"; tint: Theme.brass }
                        Title { font.pixelSize: Theme.headingSize; color: Theme.brass; BindText { name: "CurrentStarAmount" } }
                    }
                }

                // An asynchronous game's short form: the stars alone, in the player's colour.
                Item {
                    anchors.fill: parent
                    visible: false
                    BindSceneObject { name: "AsyncProgressPanel" }
                    Box {
                        anchors.centerIn: parent
                        width: 560; height: 300; color: Theme.inkLight
                        Script { type: "UITintSystem" }
                        Script { type: "UITintImage" }
                        BindSceneObject { name: "AsyncPanelContainer" }
                        Column {
                            anchors.centerIn: parent
                            spacing: 8
                            TrainSmoke { anchors.horizontalCenter: parent.horizontalCenter; visible: false; tint: Theme.paper; BindSceneObject { name: "AsyncProgressSmokeLightSceneObject" } }
                            TrainSmoke { anchors.horizontalCenter: parent.horizontalCenter; visible: false; tint: Theme.slate; BindSceneObject { name: "AsyncProgressSmokeDarkSceneObject" } }
                            StarsChange { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.ink; textId: "StarEarnedAmount" }
                        }
                    }
                    Label {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        width: 720; visible: false; color: Theme.mist; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter
                        term: "Leaderboards/Text/Ranking/AsyncHint"
                        BindSceneObject { name: "AsyncProgressPanelToolTip" }
                    }
                }

                // At the top rank there is no next one: the badge and the stars alone.
                Column {
                    anchors.centerIn: parent
                    visible: false
                    spacing: 16
                    BindSceneObject { name: "MaxRankProgressPanel" }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; visible: false; color: Theme.paper; term: "Leaderboards/Text/Ranking/Earned"; BindSceneObject { name: "MaxRankEarnedStarsHeader" } }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; visible: false; color: Theme.paper; term: "Leaderboards/Text/Ranking/Lost"; BindSceneObject { name: "MaxRankLostStarsHeader" } }
                    StarsChange { anchors.horizontalCenter: parent.horizontalCenter; visible: false; color: Theme.brass; textId: "MaxRankStarEarnedAmount"; BindSceneObject { name: "MaxRankScoreEarned" } }
                    StarsChange { anchors.horizontalCenter: parent.horizontalCenter; visible: false; color: Theme.coral; textId: "MaxRankStarLostAmount"; BindSceneObject { name: "MaxRankScoreLost" } }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 192; height: 192; BindSprite { name: "MaxRankSprite" } }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.mist; term: "Leaderboards/Text/Ranking/TopRank" }
                }

                // A rank reached or lost.
                component RankChange: Column {
                    property string heading
                    anchors.centerIn: parent
                    visible: false
                    spacing: 16
                    Title { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.brass; term: heading }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 256; height: 256; BindSprite { name: "RankupSpriteNext" } }
                    Title { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.paper; font.pixelSize: Theme.headingSize; BindLocalisedText { name: "NextRankText" } }
                }
                RankChange { heading: "Leaderboards/Text/Ranking/RankUp"; BindSceneObject { name: "RankUpPanel" } }
                RankChange { heading: "Leaderboards/Text/Ranking/RankDown"; BindSceneObject { name: "RankDownPanel" } }

                // The player among the neighbours on the board.
                Item {
                    anchors.fill: parent
                    visible: false
                    BindSceneObject { name: "LeaderboardPanel" }
                    Title { font.pixelSize: Theme.headingSize; color: Theme.paper; term: "Leaderboards/Text/Ranking/YourPlace" }
                    Column {
                        y: 64; width: parent.width
                        spacing: 12
                        BindCollection {
                            name: "LeaderboardEntryCollection"
                            row: "LeaderboardEntryDefault"
                            choices: [{ id: "LeaderboardEntryDefault", row: "LeaderboardEntryDefault" },
                                      { id: "LeaderboardEntryMainPlayer", row: "LeaderboardEntryMainPlayer" }]
                        }
                    }
                    Spinner { anchors.centerIn: parent; visible: false; BindSceneObject { name: "LeaderboardLoadingLocalArea" } }
                    Label {
                        y: 64; width: parent.width; visible: false; color: Theme.mist; wrapMode: Text.Wrap
                        term: "Leaderboards/Text/NoRank"
                        BindSceneObject { name: "LeaderboardNoRankToShow" }
                    }
                    // Who has gone ahead to the rematch.
                    Row {
                        anchors.bottom: parent.bottom
                        height: 72
                        spacing: 16
                        visible: false
                        BindSceneObject { name: "RematchOMList" }
                        Label { height: 72; visible: false; color: Theme.paper; term: "Leaderboards/Text/Rematch/Waiting"; BindSceneObject { name: "RematchTextContainer" } }
                        Row {
                            height: 72
                            spacing: 8
                            BindCollection {
                                name: "PlayerRematchAvatarCollection"
                                row: Component {
                                    Box {
                                        width: 72; height: 72; radius: 36
                                        BindingManager {}
                                        Script { type: "UITintSystem" }
                                        Script { type: "UITintImage" }
                                        Item { anchors { fill: parent; margins: 4 } BindSceneObject { name: "CharacterImage" } }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // The ways on.
            Item {
                x: Theme.padding; y: parent.height - 112
                width: parent.width - 2 * Theme.padding; height: 80
                visible: false
                BindSceneObject { name: "BottomAnchor" }

                PrimaryButton { anchors.right: parent.right; width: 320; visible: false; term: "General/Button/Continue"; BindButton { name: "ContinueButton" } }
                Button { anchors.left: parent.left; width: 320; visible: false; term: "End Game/Button/MainMenu"; BindButton { name: "MainMenuButton" } }
                Row {
                    anchors.right: parent.right
                    spacing: 24
                    visible: false
                    BindSceneObject { name: "GoToRematchContainer" }
                    PrimaryButton { width: 320; visible: false; term: "End Game/Button/Rematch"; BindButton { name: "RematchButton" } BindSceneObject { name: "HaveRematch" } }
                    Label { height: 80; visible: false; color: Theme.mist; term: "Leaderboards/Text/Rematch/Unavailable"; BindSceneObject { name: "RematchUnavailable" } }
                }
                Row {
                    anchors.right: parent.right
                    spacing: 24
                    visible: false
                    BindSceneObject { name: "GoToRematchContainerConsole" }
                    Button { width: 320; term: "End Game/Button/MainMenu"; BindButton { name: "MainMenuButtonConsole" } }
                    PrimaryButton { width: 320; term: "End Game/Button/Rematch"; BindButton { name: "RematchButtonConsole" } }
                }
                Item { anchors.left: parent.left; visible: false; BindSceneObject { name: "ConsoleIconBar" } }
            }

            // What the stars are.
            Scrim {
                visible: false
                radius: Theme.radius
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
}
