import QtQuick
import Corvanta

// The gallery, with the selection cursor and, in the controller edition, the gamepad's prompts.
Item {
    Gallery { anchors.fill: parent }
    Panel {
        visible: !noGamepad.visible
        dark: true
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        width: hints.width + 48
        height: 64

        Row {
            id: hints
            anchors.centerIn: parent
            spacing: 12

            ButtonPrompt { width: 44; action: "Core_DPad_Navigate" }
            ButtonPrompt { width: 44; action: "Navigate" }
            Label { height: 44; rightPadding: 20; color: Theme.paper; text: "Move" }
            ButtonPrompt { width: 44; action: "Submit" }
            Label { height: 44; rightPadding: 20; color: Theme.paper; term: "General/Button/Confirm" }
            ButtonPrompt { width: 44; action: "Cancel" }
            Label { height: 44; color: Theme.paper; term: "General/Button/Back" }
        }
    }
    Item { id: noGamepad }
    ButtonPrompt { opacity: 0; fallback: noGamepad }
    SelectionCursor { objectName: "Cursor" }
}
