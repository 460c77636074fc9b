import QtQuick
import Corvanta

// The consoles' first screen: the title, and the button to press.
Item {
    objectName: "XboxStartScreen"
    anchors.fill: parent

    BindingManager {}
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Title {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
            term: "Common/GameTitle"
            color: Theme.paper
            font.pixelSize: 160
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 360 }
            spacing: Theme.gap

            Art { width: 56; height: 56; sprite: "Icon_Gamepad"; tint: Theme.paper; visible: false; BindSceneObject { name: "XboxIcon" } }
            Art { width: 56; height: 56; sprite: "Icon_Gamepad"; tint: Theme.paper; visible: false; BindSceneObject { name: "PlaystationIcon" } }
            Art { width: 56; height: 56; sprite: "Icon_Gamepad"; tint: Theme.paper; visible: false; BindSceneObject { name: "SwitchIcon" } }
            Label { term: "Menus/PressStart"; color: Theme.paper; font.pixelSize: 40; font.weight: Font.DemiBold }
        }
    }
}
