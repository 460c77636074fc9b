import QtQuick
import Corvanta

// The main menu: the title over the viaduct, the three ways on, and the player's name in the corner.
Item {
    objectName: "MainMenuUI"
    anchors.fill: parent

    BindingManager { absent: ["ConsoleDisplayName", "PlatformIcon"] }

    // One category's rank: its badge, the stars, and the way to the next rank; or a word that none is yet.
    component RankSlide: Item {
        id: slide
        property string slide
        property string withResult
        property string noResult
        property string stars
        property string badge
        property string progress
        property string heading

        anchors.fill: parent
        visible: false
        BindSceneObject { name: slide.slide }

        Row {
            anchors { fill: parent; margins: 16 }
            spacing: 16
            visible: false
            BindSceneObject { name: slide.withResult }

            Picture { width: 88; height: 88; BindSprite { name: slide.badge } }
            Column {
                width: parent.width - 104
                spacing: 4
                Row {
                    width: parent.width
                    spacing: 8
                    Label { id: board; height: 36; color: Theme.mist; font.pixelSize: Theme.smallSize; verticalAlignment: Text.AlignVCenter; term: slide.heading }
                    Item { width: parent.width - board.width - count.width - star.width - 3 * parent.spacing; height: 1 }
                    Caption { id: count; height: 36; color: Theme.brass; font.pixelSize: 28; verticalAlignment: Text.AlignVCenter; Script { type: "Text" } BindText { name: slide.stars } }
                    Picture { id: star; y: 4; width: 28; height: 28; sprite: "Icon_Star"; tint: Theme.brass }
                }
                Slider { width: parent.width; interactable: false; BindSlider { name: slide.progress } }
                Label { color: Theme.mist; font.pixelSize: Theme.smallSize; term: "Menus/Leaderboards/ToNextRank" }
            }
        }
        Label {
            anchors { fill: parent; margins: 16 }
            color: Theme.paper
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            term: "Menus/Leaderboards/NoRank"
            BindSceneObject { name: slide.noResult }
        }
    }

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Column {
            x: 120
            y: 96
            spacing: 0

            Title { term: "Common/GameTitle"; color: Theme.paper; font.pixelSize: 144 }
            Label { term: "Startup/Tagline"; color: Theme.paper; font.pixelSize: 30; leftPadding: 8 }
        }

        Column {
            x: 120
            y: 384
            spacing: 24

            // My games stands beside Play while there are games to go back to: the list under them neither
            // gapes without it nor moves under a pointer as it comes and goes.
            Row {
                spacing: 24

                MenuButton { primary: true; term: "Menus/Main/Play"; BindButton { name: "PlayButton" } }
                Item {
                    width: myGames.width
                    height: myGames.height
                    BindSceneObject { name: "MyGamesContainer" }

                    MenuButton { id: myGames; term: "Menus/Main/MyGames"; BindButton { name: "MyGamesButton" } }
                    Badge {
                        x: parent.width - width / 2 - 8
                        y: -height / 2 + 8
                        color: Theme.coral
                        BindSceneObject { name: "MyGamesNotification" }
                        BindText { name: "MyGamesNotificationCount" }
                    }
                }
            }
            MenuButton { term: "Menus/Leaderboards/Title"; BindButton { name: "LeaderboardButton" } }
            MenuButton { term: "Menus/Main/Settings"; BindButton { name: "SettingsButton" } }
            MenuButton { term: "Menus/Main/RuleBook"; visible: false; BindButton { name: "RuleBookButton" } }
            MenuButton { term: "Menus/Main/Quit"; visible: false; BindButton { name: "CloseButton" } }
        }

        // The player, who opens the hub from here.
        Control {
            id: profile
            widget: "Button"
            anchors { right: parent.right; top: parent.top; rightMargin: 32; topMargin: 32 }
            width: Math.min(520, 96 + name.implicitWidth + 40)
            height: 88
            BindButton { name: "LumoraButton" }

            ButtonFace { id: face; control: profile; color: Theme.ink; radius: height / 2 }
            Item {
                x: 10
                y: 10 + face.sink
                width: 68
                height: 68

                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sea; border { width: 4; color: Theme.paper } }
                Picture {
                    anchors { fill: parent; margins: 8 }
                    sprite: "Icon_Person"
                    tint: Theme.paper
                    BindSprite { name: "LumoraAvatarSprite" }
                    BindImageColour { name: "LumoraAvatarColour" }
                }
            }
            Caption {
                id: name
                x: 96
                y: face.sink
                width: parent.width - x - 40
                height: parent.height
                color: Theme.paper
                elide: Text.ElideRight
                font { family: Theme.bodyFont; pixelSize: 28; weight: Font.DemiBold }
                Script { type: "Text" }
                BindText { name: "LumoraUsername" }
            }
        }

        // The player's rank, which opens their progress through the ranks. The holder shows once there is a
        // rank to show; the button within it is there in the editions with leaderboards.
        Item {
            anchors { right: parent.right; top: profile.bottom; rightMargin: 32; topMargin: 24 }
            width: 520
            height: 152
            visible: false
            BindSceneObject { name: "LeaderboardPanelButtonHolder" }

            Control {
                id: rank
                widget: "Button"
                anchors.fill: parent
                BindButton { name: "LeaderboardProgressScreenButton" }

                ButtonFace { control: rank; color: Theme.ink; radius: 24 }
                RankSlide {
                    slide: "LeaderboardPanelOnlineSlide"
                    withResult: "MainMenuOnlineModeWithResult"
                    noResult: "MainMenuOnlineModeNoResult"
                    stars: "LeaderboardStarCountOnline"
                    badge: "EntryRankOnline"
                    progress: "LeaderboardOnlineProgressSlider"
                    heading: "Menus/Leaderboards/OnlineStars"
                }
                RankSlide {
                    slide: "LeaderboardPanelSingleModeSlide"
                    withResult: "MainMenuSingleModeWithResult"
                    noResult: "MainMenuSingleModeNoResult"
                    stars: "LeaderboardStarCountSingle"
                    badge: "EntryRankSingle"
                    progress: "LeaderboardSingleProgressSlider"
                    heading: "Menus/Leaderboards/SingleStars"
                }
            }
        }
    }
}
