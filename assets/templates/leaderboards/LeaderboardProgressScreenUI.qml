import QtQuick
import Corvanta

// The player's stars on one board, and the way from the rank held to the next; the arrows change board.
Item {
    objectName: "LeaderboardProgressScreenUI"
    anchors.fill: parent

    BindingManager {}
    Script { type: "LeaderboardProgressScreenManager"; property color defaultTintColour: Theme.brass }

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
            term: "Menus/Leaderboards/Progress"; color: Theme.paper; font.pixelSize: 64
        }

        Panel {
            anchors.centerIn: parent
            width: Math.min(1200, parent.width - 2 * Theme.margin); height: 640
            dark: true

            // Which board: the arrows go round the two.
            Row {
                id: boards
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.padding }
                spacing: Theme.padding
                IconButton { icon: "Left"; color: Theme.inkLight; BindButton { name: "CategoryLeftButton" } ButtonPrompt { x: -40; y: 16; visible: false; action: "LeaderboardProgressScreen_ChangeTabLeft"; BindSceneObject { name: "ConsoleLeftTrigger" } } }
                Item {
                    width: 420; height: 64
                    Title { anchors.centerIn: parent; visible: false; font.pixelSize: Theme.headingSize; color: Theme.brass; term: "Leaderboards/Tab/Online"; BindSceneObject { name: "CurrentPresetOnline" } }
                    Title { anchors.centerIn: parent; visible: false; font.pixelSize: Theme.headingSize; color: Theme.brass; term: "Leaderboards/Tab/SinglePlayer"; BindSceneObject { name: "CurrentPresetSinglePlayer" } }
                }
                IconButton { icon: "Right"; color: Theme.inkLight; BindButton { name: "CategoryRightButton" } ButtonPrompt { x: 64; y: 16; visible: false; action: "LeaderboardProgressScreen_ChangeTabRight"; BindSceneObject { name: "ConsoleRightTrigger" } } }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: boards.bottom; topMargin: Theme.gap }
                height: 96
                spacing: 12
                visible: false
                BindSceneObject { name: "CurrentStarCount" }
                Label { height: 96; visible: false; color: Theme.mist; term: "Leaderboards/Text/Ranking/OnlineStars"; BindSceneObject { name: "StarCountOnline" } }
                Label { height: 96; visible: false; color: Theme.mist; term: "Leaderboards/Text/Ranking/SinglePlayerStars"; BindSceneObject { name: "StarCountSingleMode" } }
                Picture { y: 28; width: 40; height: 40; sprite: "Icon_Star"; tint: Theme.brass }
                Title { height: 96; color: Theme.brass; BindText { name: "CurrentStarAmount" } }
            }

            Item {
                id: stage
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 220; margins: Theme.padding }
                height: 240

                Spinner { anchors.centerIn: parent; visible: false; BindSceneObject { name: "LoadingPanel" } }
                Item {
                    anchors.fill: parent
                    visible: false
                    BindSceneObject { name: "StandardProgressPanel" }
                    RankEnd { x: 0; badge: "RankSpritePrevious"; stars: "RankStarsNumberText" }
                    RankEnd { x: parent.width - width; opacity: 0.55; badge: "LockedRankSpriteNext"; stars: "LockedRankStarsNumberText"
                        Picture { x: 112; y: 0; width: 40; height: 40; sprite: "Icon_Lock"; tint: Theme.paper }
                    }
                    RankProgressBar { x: 200; y: 32; width: parent.width - 400 }
                }
                Column {
                    anchors.centerIn: parent
                    visible: false
                    spacing: 12
                    BindSceneObject { name: "MaxRankProgressPanel" }
                    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 192; height: 192; BindSprite { name: "MaxRankSprite" } }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.mist; term: "Leaderboards/Text/Ranking/TopRank" }
                }
            }
            PrimaryButton {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
                width: 420
                term: "Leaderboards/Button/SeeBoards"
                BindButton { name: "LeaderboardButton" }
            }
        }
    }
}
