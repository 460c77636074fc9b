import QtQuick
import Corvanta

// The hub's frame: a sheet of paper over the dimmed front end, with its tabs on an ink band along the
// top edge and the close button beside them. Screens go into the panel under the band, or over the
// whole window.
Item {
    id: menu
    anchors.fill: parent

    Script { type: "HubMainMenuUI" }
    BindingManager { absent: ["SettingsTab", "SocialConsolesTab"] }

    // Moved to the full-screen layer, where it dims the front end and keeps presses from it.
    Rectangle {
        color: Theme.scrim
        anchors.fill: parent
        BindSceneObject { name: "BackgroundPanel" }
    }

    Item {
        id: panel
        property real lift: 0

        width: parent.width
        height: parent.height
        y: -lift
        BindSceneObject { name: "Panel" }

        Rectangle { x: -10; width: 10; height: parent.height; color: Theme.shadow }
        Rectangle { anchors.fill: parent; color: Theme.paper }

        Rectangle {
            id: band
            width: parent.width
            height: 120
            color: Theme.ink
            BindSceneObject { name: "TopBar" }

            Rectangle { anchors.top: parent.bottom; width: parent.width; height: 6; color: Theme.brass }
            Title {
                anchors { left: parent.left; leftMargin: Theme.padding; right: close.left; verticalCenter: parent.verticalCenter }
                visible: !tabs.visible
                color: Theme.paper
                font.pixelSize: 36
                term: "Lumora/MainMenu/Title"
            }
            Row {
                id: tabs
                anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                spacing: 8
                BindSceneObject { name: "TabPanel" }

                HubTab { term: "Lumora/MainMenu/Tabs/Profile"; BindButton { name: "ProfileTab" } }
                HubTab {
                    id: social
                    term: "Lumora/MainMenu/Tabs/Social"
                    BindButton { name: "SocialTab" }

                    Badge {
                        anchors { right: parent.right; rightMargin: -10; top: parent.top; topMargin: -12 }
                        color: Theme.coral
                        BindSceneObject { name: "ActivityCount" }
                        BindText { name: "ActivityCountText" }
                    }
                }
                HubTab { term: "Lumora/MainMenu/Tabs/AllGames"; BindButton { name: "AllGamesTab" } }
            }
            IconButton {
                id: close
                anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                icon: "Close"
                color: Theme.inkLight
                BindButton { name: "BackButton" }
            }
        }

        // Fitted to the safe area by its script, keeping this margin under the band.
        Item {
            objectName: "SafeAreaPanel"
            y: band.height + 6
            width: parent.width
            height: parent.height - band.height - 6
            BindSceneObject { name: "SafeAreaPanel" }
            Script { type: "LumoraSafeArea" }

            Item { anchors.fill: parent; BindSceneObject { name: "TabContentPanel" } }
        }
    }

    // Moved to the full-screen overlay.
    Item {
        anchors.fill: parent
        BindSceneObject { name: "FullScreenContentPanel" }
    }
}
