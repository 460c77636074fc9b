import QtQuick
import Corvanta

// One line of a leaderboard: place, badge, name, stars and wins. The player's own stands out in sea with a
// paper frame and a "You" tag, with an arrow for how the last game moved it: brass is the first place's medal,
// so it marks nobody's own line.
Item {
    id: entry
    property bool own: false
    // The top places take a medal's colour, so the writing follows how light the line is.
    readonly property bool onLight: (0.299 * line.color.r + 0.587 * line.color.g + 0.114 * line.color.b) > 0.5

    width: parent ? parent.width : 1040; height: 72

    BindingManager {}
    Box {
        id: line
        anchors.fill: parent
        color: entry.own ? Theme.sea : Theme.inkLight
        border.width: entry.own ? 4 : 0
        border.color: Theme.paper
        BindImageColour { name: "LineBackground" }
    }
    Title {
        x: 16; width: 96; height: parent.height
        horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.headingSize
        color: entry.onLight ? Theme.ink : Theme.paper
        BindText { name: "PositionText" }
    }
    Item {
        x: 120; y: 8; width: 56; height: 56
        Picture { anchors.fill: parent; visible: false; sprite: "Icon_Up"; tint: Theme.success; BindSceneObject { name: "LeaderboardArrowUp" } }
        Picture { anchors.fill: parent; visible: false; sprite: "Icon_Down"; tint: Theme.danger; BindSceneObject { name: "LeaderboardArrowDown" } }
        Picture { anchors.fill: parent; visible: false; sprite: "Icon_Minus"; tint: entry.onLight ? Theme.ink : Theme.paper; BindSceneObject { name: "LeaderboardArrowSame" } }
    }
    Picture { x: 184; y: 8; width: 56; height: 56; BindSceneObject { name: "EntryRank" } BindSprite { name: "EntryRank" } }
    Heading {
        id: name
        x: 256; width: Math.min(implicitWidth, entry.width - 256 - 440 - (you.visible ? you.width + 16 : 0))
        height: parent.height
        elide: Text.ElideRight
        font.pixelSize: Theme.bodySize + 4
        color: entry.onLight ? Theme.ink : Theme.paper
        BindText { name: "PlayerNameText" }
    }
    Box {
        id: you
        x: name.x + name.width + 16; y: (parent.height - height) / 2
        width: youText.implicitWidth + 24; height: 36; radius: 18
        visible: entry.own
        color: Theme.paper
        Label { id: youText; anchors.centerIn: parent; color: Theme.ink; font.pixelSize: Theme.smallSize; term: "Leaderboards/Text/Ranking/You" }
    }
    Label {
        x: entry.width - 430; width: 150; height: parent.height; visible: false
        color: entry.onLight ? Theme.ink : Theme.mist
        BindSceneObject { name: "RankingText" }
        BindText { name: "RankingText" }
    }
    Row {
        x: entry.width - 264; width: 130; height: parent.height
        layoutDirection: Qt.RightToLeft
        spacing: 8
        Picture { y: 22; width: 28; height: 28; sprite: "Icon_Star"; tint: entry.onLight ? Theme.ink : Theme.brass }
        Title { height: parent.height; font.pixelSize: Theme.headingSize; color: entry.onLight ? Theme.ink : Theme.brass; BindText { name: "ScoreText" } }
    }
    Row {
        x: entry.width - 120; width: 104; height: parent.height
        layoutDirection: Qt.RightToLeft
        spacing: 8
        Picture { y: 24; width: 24; height: 24; sprite: "Icon_Trophy"; tint: entry.onLight ? Theme.ink : Theme.mist }
        Label { height: parent.height; color: entry.onLight ? Theme.ink : Theme.mist; BindText { name: "GamesWonText" } }
    }
}
