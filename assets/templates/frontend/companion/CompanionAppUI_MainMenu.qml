import QtQuick
import Corvanta

// The phone's first menu: the title, then join a table by its code or go back to the one it is at.
Item {
    objectName: "CompanionAppUI_MainMenu"
    anchors.fill: parent

    BindingManager {}
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        // A browser has no viaduct behind the menus, so the menu brings its own.
        Backdrop {
            visible: false
            BindSceneObject { name: "CompanionAppMainMenuStaticBackground" }
        }

        IconButton {
            anchors { right: parent.right; top: parent.top; margins: Theme.margin }
            icon: "Settings"
            color: Theme.paper
            BindButton { name: "SettingsButton" }
        }

        Column {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -120 }
            spacing: 24

            Title {
                anchors.horizontalCenter: parent.horizontalCenter
                term: "Common/GameTitle"
                color: Theme.paper
                font.pixelSize: 144
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                term: "Companion/Text/Tagline"
                color: Theme.paper
                font.pixelSize: 30
            }
            Item { width: 1; height: 40 }
            MenuButton {
                anchors.horizontalCenter: parent.horizontalCenter
                primary: true
                term: "Companion/Button/JoinGame"
                BindButton { name: "JoinGameButton" }
                BindSceneObject { name: "JoinGameButton" }
            }
            MenuButton {
                anchors.horizontalCenter: parent.horizontalCenter
                primary: true
                visible: false
                term: "Companion/Button/ResumeGame"
                BindButton { name: "ResumeGameButton" }
                BindSceneObject { name: "ResumeGameButton" }
            }
        }
    }
}
