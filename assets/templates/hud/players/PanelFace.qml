import QtQuick
import Corvanta

// What every player's panel shows: portrait, name, score and the carriages left.
Panel {
    id: face
    property real portraitY: 10
    /// A band behind the name, for the local player's own panel.
    property bool nameBacked: false
    /// Room at the right of the name, for what a panel shows beside it.
    property real nameEnd: 12

    dark: true

    component Waypoint: Item {}

    // The rule over the counters: an opponent's panel draws it out under what it shows and back again.
    Box { x: 12; y: parent.height - 38; width: parent.width - 24; height: 2; opacity: 0.35; BindImageColour { name: "PlayerBackgroundImage" } BindSceneObject { name: "PlayerBackgroundImage" } }
    Item {
        x: 12; y: face.portraitY; width: 62; height: 62

        Item { width: 62; height: 62; BindSceneObject { name: "CharacterPortraitPositioner" } }
    }
    Box {
        x: 80; y: 6; width: parent.width - x - face.nameEnd + 4; height: Theme.smallSize * 1.3 + 4
        visible: face.nameBacked
        radius: height / 2
        color: Theme.inkLight

        BindSceneObject { name: "NameBackground" }
    }
    // A long name is set smaller before it is cut short.
    Label {
        x: 86; y: 8; width: parent.width - x - face.nameEnd; height: Theme.smallSize * 1.3
        color: Theme.paper
        font { pixelSize: Theme.smallSize; weight: Font.DemiBold }
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        verticalAlignment: Text.AlignVCenter

        BindText { name: "PlayerNameText" }
    }
    Row {
        x: 86; y: 8
        visible: false
        spacing: 6

        BindSceneObject { name: "CrossPlayPlayerInfo" }
        Picture {
            width: 24; height: 24

            BindSceneObject { name: "CrossPlayIcon" }
            Script {
                type: "CrossPlayIcon"
                fields: ({ botIcon: "Icon_Settings", psIcon: "Icon_Gamepad", xboxIcon: "Icon_Gamepad", crossplayIcon: "Icon_Globe", genericIcon: "Icon_Person" })
            }
        }
        Label { width: face.width - 128; color: Theme.paper; font.pixelSize: Theme.smallSize; BindText { name: "CrossPlayUserName" } }
    }
    Heading { x: 86; y: 34; text: "0"; color: Theme.brass; BindText { name: "PointsText" } }
    Rectangle {
        x: 4; y: 4; width: 26; height: 26
        visible: false
        radius: 13
        color: Theme.inkLight

        BindSceneObject { name: "ReplacedByAI" }
        Art { anchors { fill: parent; margins: 4 } sprite: "Icon_Settings"; tint: Theme.mist }
    }
    PanelCounter {
        x: 12; y: parent.height - 33
        pictureWidth: 26
        textId: "TrainCountText"; objectId: "TrainCountObject"

        Picture { y: 1; width: 26; height: 26; BindSprite { name: "CarriageCountImage" } }
        Picture { visible: false; BindSprite { name: "LocomotiveCountImage" } }
        BindTween { name: "TrainCountWarning" }
        Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 1, to: 1.3, duration: 0.25, loops: 6, yoyo: true }) }
    }

    Item { x: parent.width - 50; y: 50; BindSceneObject { name: "DestinationCardTarget" } }
    Item {
        x: 40; y: parent.height - 20

        BindSceneObject { name: "TrainSpline" }
        Waypoint {}
        Waypoint { x: face.width; y: -30 }
        Waypoint { x: face.width + 240; y: -90 }
    }
}
