import QtQuick
import Corvanta

// The player's rank on the board that the game will count for, or a way to sign in and earn one.
Item {
    width: 400; height: 88

    Box {
        anchors.fill: parent
        visible: false
        color: Theme.inkLight
        BindSceneObject { name: "LeaderboardPanel" }

        Row {
            anchors { fill: parent; leftMargin: 16 }
            spacing: 12
            Picture { y: 12; width: 64; height: 64; BindSprite { name: "EntryRank" } }
            Label { height: parent.height; color: Theme.mist; term: "Leaderboards/Text/Panel/YourStars" }
            Picture { y: 28; width: 32; height: 32; sprite: "Icon_Star"; tint: Theme.brass }
            Title { height: parent.height; font.pixelSize: Theme.headingSize; color: Theme.brass; BindText { name: "LeaderboardStarCount" } }
        }
    }
    Box {
        anchors.fill: parent
        visible: false
        color: Theme.inkLight
        BindSceneObject { name: "LeaderboardPanelSignIn" }

        Label {
            anchors { left: parent.left; leftMargin: 16; right: signIn.left; rightMargin: 12 }
            height: parent.height; color: Theme.paper; wrapMode: Text.Wrap; font.pixelSize: Theme.smallSize
            term: "Leaderboards/Text/Panel/SignInToRank"
        }
        Button {
            id: signIn
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            term: "Leaderboards/Button/SignIn"
            BindButton { name: "LumoraButton" }
            ButtonPrompt { x: -28; y: -12; visible: false; action: "SelectMapMenu_Lumora"; BindSceneObject { name: "LumoraSignInIcon" } }
        }
    }
}
