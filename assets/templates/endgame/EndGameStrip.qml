import QtQuick
import Corvanta

// One player's line of the final scores: portrait, name, the three bars and what the player earned.
Item {
    id: strip
    // The reveal's strips leave their place to the slot beneath them, which stays put as they move.
    property bool showsPlace: true

    width: 920; height: 112

    BindingManager {}
    Script { type: "UITintSystem" }
    Script { type: "UIScoreCategoryBar" }

    component Count: Row {
        property alias sprite: icon.sprite
        property alias tint: icon.tint
        property alias textId: number.textId
        spacing: 6
        height: 40
        Picture { id: icon; y: 4; width: 32; height: 32; tint: Theme.paper }
        Title {
            id: number
            property string textId
            height: 40; font.pixelSize: Theme.bodySize; color: Theme.paper; verticalAlignment: Text.AlignVCenter
            BindText { name: number.textId }
        }
    }

    Rectangle {
        width: 112; height: 112; radius: Theme.radius
        visible: strip.showsPlace
        color: Theme.inkLight
        Title { anchors.centerIn: parent; color: Theme.brass; BindText { name: "PlaceText" } }
    }
    Rectangle {
        x: 128; width: 792; height: 112; radius: Theme.radius
        color: Theme.inkLight

        BindSceneObject { name: "Background" }
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { color: Theme.brass; width: 4 } visible: false; BindSceneObject { name: "BackgroundPlayer" } }
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { color: Theme.coral; width: 6 } visible: false; BindSceneObject { name: "Selection" } }
    }
    Box {
        x: 144; y: 12; width: 88; height: 88; radius: 44
        Script { type: "UITintImage" }
        Item { anchors { fill: parent; margins: 4 } BindSceneObject { name: "CharacterImage" } }
    }
    Heading {
        x: 252; y: 8; width: 320; height: 48
        color: Theme.paper; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter
        BindText { name: "PlayerName" }
    }
    Rectangle {
        x: 252; y: 64; width: 170; height: 28; radius: 8
        color: Theme.ink

        BindSceneObject { name: "CounterBarContainer" }
        Row {
            x: 0; height: 28
            Rectangle { width: 0; height: 28; radius: 8; color: Theme.sea; BindSceneObject { name: "BarFillCarriages" } }
            Rectangle { width: 0; height: 28; radius: 8; color: Theme.brass; BindSceneObject { name: "BarFillTickets" } }
            Rectangle { width: 0; height: 28; radius: 8; color: Theme.coral; BindSceneObject { name: "BarFillBonuses" } }
        }
    }
    RankBadge { x: 436; y: 50 }
    Row {
        x: 592; y: 8; height: 40
        spacing: 14
        BindSceneObject { name: "GlobetrotterTickets" }
        Count { sprite: "Icon_Check"; tint: Theme.success; textId: "GlobetrotterTicketCount" }
        Count { sprite: "Icon_Close"; tint: Theme.danger; textId: "IncompleteTicketCount" }
    }
    // What the player earned beyond the tickets.
    Row {
        x: 592; y: 60; height: 40
        spacing: 8

        Picture { visible: false; width: 28; height: 40; BindSceneObject { name: "LongestRouteTicketContainer" } BindSprite { name: "LongestRouteTicketImage" } }
        Picture { visible: false; width: 28; height: 40; BindSceneObject { name: "GlobetrotterBonusContainer" } BindSprite { name: "GlobetrotterTicketImage" } }
        Row {
            visible: false; spacing: 6
            BindSceneObject { name: "MandalaBonusContainer" }
            Picture { y: 4; width: 32; height: 32; sprite: "Bonus_Mandala"; BindImageColour { name: "MandalaBonusImage" } }
            Title { height: 40; font.pixelSize: Theme.bodySize; color: Theme.paper; verticalAlignment: Text.AlignVCenter; BindText { name: "MandalaTicketCount" } }
        }
        Row {
            visible: false; spacing: 6
            BindSceneObject { name: "SouvenirCountContainer" }
            Picture { y: 4; width: 32; height: 32; sprite: "Souvenir_Yellow"; BindImageColour { name: "SouvenirCountImage" } }
            Title { height: 40; font.pixelSize: Theme.bodySize; color: Theme.paper; verticalAlignment: Text.AlignVCenter; BindText { name: "SouvenirCount" } }
        }
    }
    Title {
        x: 776; y: 28; width: 124; height: 56
        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: Theme.brass
        BindText { name: "PlayerScoreText" }
    }
    Title {
        x: 736; y: -36; width: 164; height: 36
        visible: false
        horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.headingSize
        BindText { name: "ScoreChange" }
    }
}
