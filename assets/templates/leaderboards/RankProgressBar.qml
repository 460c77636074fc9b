import QtQuick
import Corvanta

// The way from one rank to the next: the train starts at the left end and runs to the player's place.
// The fixed fill shows the new place at once, pale after a gain and dark after a loss.
Item {
    id: bar
    height: 96

    Script {
        type: "LeaderboardRankProgressBarManager"
        property Item startRankPosition: barStart
        property Item endRankPosition: barEnd
        property Item trainYReferencePoint: trainLine
        property Item progressMoveObject: train
    }
    Script { type: "UITintSystem" }
    BindSceneObject { name: "LeaderboardProgressBar" }

    // Where the train's middle stands at either end, and its height above the bar.
    Item { id: barStart; x: train.width / 2; y: 0 }
    Item { id: barEnd; x: bar.width - train.width / 2; y: 0 }
    Item { id: trainLine; x: 0; y: 30 }
    Rectangle {
        y: 64; width: parent.width; height: 20; radius: 10; color: Theme.inkLight
        SliderControl { anchors.fill: parent; interactable: false; visible: false; BindSlider { name: "LeaderboardProgressSlider" } }
        Item {
            anchors.fill: parent
            visible: false
            BindSceneObject { name: "ProgressSliderWhiteObject" }
            SliderControl {
                id: white
                anchors.fill: parent; interactable: false
                BindSlider { name: "LeaderboardProgressSliderFixedWhite" }
                Box { visible: white.fraction > 0; width: Math.max(20, white.fraction * parent.width); height: 20; radius: 10; color: Theme.paper; Script { type: "UITintImage" } }
            }
        }
        Item {
            anchors.fill: parent
            visible: false
            BindSceneObject { name: "ProgressSliderBlackObject" }
            SliderControl {
                id: black
                anchors.fill: parent; interactable: false
                BindSlider { name: "LeaderboardProgressSliderFixedBlack" }
                Rectangle { visible: black.fraction > 0; width: Math.max(20, black.fraction * parent.width); height: 20; radius: 10; color: Theme.ink; border { color: Theme.mist; width: 2 } }
            }
        }
    }
    Item {
        id: train
        width: 96; height: 56
        TrainSmoke { x: -56; y: 4; visible: false; tint: Theme.paper; BindSceneObject { name: "ProgressSmokeLightSceneObject" } }
        TrainSmoke { x: -56; y: 4; visible: false; tint: Theme.slate; BindSceneObject { name: "ProgressSmokeDarkSceneObject" } }
        Picture { anchors.fill: parent; sprite: "Misc_BaseLocomotiveA_2x"; Script { type: "UITintImage" } }
    }
}
