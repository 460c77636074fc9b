import QtQuick
import Corvanta

// One souvenir in the UI.
Item {
    property bool blocksPointer: false

    width: 80
    height: 80

    BindingManager {}
    Script { type: "SouvenirIcon" }

    Art { anchors { fill: parent; margins: -28 } sprite: "City_Glow"; visible: false; BindSceneObject { name: "Highlight" } }
    SouvenirChooser { anchors.fill: parent; bindingId: "SouvenirIconChooser" }
    Repeater {
        model: ["SouvenirButton", "ConfirmButton"]

        HitArea {
            anchors.fill: parent
            radius: width / 2
            visible: false

            BindButton { name: modelData }
            BindSceneObject { name: modelData }
        }
    }
    ButtonPrompt { x: 56; y: 52; width: 40; visible: false; BindSceneObject { name: "ConsoleIcons" } }
}
