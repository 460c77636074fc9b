import QtQuick
import Corvanta

// The two ways to play around one table.
Item {
    objectName: "LocalGameModesMenu"
    anchors.fill: parent

    BindingManager {}
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.55 }

        IconButton {
            id: back
            x: Theme.margin
            y: Theme.margin
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
            BindSceneObject { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "GameModes/Button/Local"
            color: Theme.paper
            font.pixelSize: 64
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
            spacing: Theme.padding

            Item {
                width: 380
                height: 440
                BindSceneObject { name: "PassAndPlayButtonContainer" }
                PlayModeCard {
                    name: "PassAndPlayButton"
                    icon: "Icon_People"
                    titleTerm: "GameModes/Button/PassAndPlay"
                    bodyTerm: "GameModes/Text/PassAndPlay"
                    color: Theme.coral
                }
            }
            Item {
                width: 380
                height: 440
                BindSceneObject { name: "CompanionAppButtonContainer" }
                PlayModeCard {
                    name: "CompanionAppButton"
                    icon: "Icon_Phone"
                    titleTerm: "GameModes/Button/CompanionApp"
                    bodyTerm: "GameModes/Text/CompanionApp"
                }
            }
        }
    }
}
