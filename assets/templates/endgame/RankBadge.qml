import QtQuick
import Corvanta

// A seat's standing on the leaderboards: a person's rank badge and stars, or a computer player's level.
Item {
    width: 150; height: 56

    Row {
        visible: false
        height: parent.height
        spacing: 8
        BindSceneObject { name: "PlayerRank" }

        Picture { width: 48; height: 48; y: 4; BindSprite { name: "EntryRank" } }
        Title {
            height: parent.height; font.pixelSize: Theme.bodySize; color: Theme.brass
            verticalAlignment: Text.AlignVCenter
            BindText { name: "StarCount" }
        }
        Picture { width: 24; height: 24; y: 16; sprite: "Icon_Star"; tint: Theme.brass }
    }
    Row {
        visible: false
        height: parent.height
        spacing: 8
        BindSceneObject { name: "BotRank" }

        Picture { width: 40; height: 40; y: 8; tint: Theme.paper; BindSprite { name: "BotRankIcon" } }
        Label {
            height: parent.height; font.pixelSize: Theme.smallSize; color: Theme.paper
            verticalAlignment: Text.AlignVCenter
            BindLocalisedText { name: "BotLevelText" }
        }
    }
}
