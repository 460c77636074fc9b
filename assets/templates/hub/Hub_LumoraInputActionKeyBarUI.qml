import QtQuick
import Corvanta

// The controller's prompts, on an ink strip along the bottom of the sheet.
Item {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 80

    Script { type: "LumoraInputActionKeyBarUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        visible: false
        BindSceneObject { name: "IconBar" }

        Row {
            anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            spacing: Theme.padding
            BindSceneObject { name: "InputActionParent" }
            BindLayoutRebuilder { name: "InputActionParent" }
        }
    }
}
