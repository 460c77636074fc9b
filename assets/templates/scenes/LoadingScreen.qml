import QtQuick
import Corvanta

Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "LoadingScreenController" }

    Art {
        anchors.fill: parent
        sprite: "Backdrop_Viaduct"
        fit: Art.Cover

        BindSceneObject { name: "Panel" }
        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 130; term: "Common/GameTitle"; color: Theme.paper; font.pixelSize: 128 }
        Rectangle {
            anchors.centerIn: parent
            width: 720
            height: 128
            radius: Theme.radius
            color: Theme.ink

            Label { anchors.horizontalCenter: parent.horizontalCenter; y: bar.visible ? 24 : 46; term: "Startup/Loading"; color: Theme.paper; font.pixelSize: 28 }
            ProgressBar {
                id: bar
                x: 40; y: 80; width: 640

                BindSceneObject { name: "ProgressSlider" }
                BindImageFill { name: "ProgressSlider" }
            }
        }
    }
}
