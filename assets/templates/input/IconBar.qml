import QtQuick
import Corvanta

// The button hints of the current menu screen.
Item {
    property bool blocksPointer: false

    anchors.fill: parent

    BindingManager {}
    Script { type: "IconBarManager" }
    Panel {
        visible: false
        dark: true
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.margin; bottomMargin: Theme.gap }
        width: entries.width + 48
        height: 64

        BindSceneObject { name: "Panel" }
        Row {
            id: entries
            anchors.centerIn: parent
            spacing: Theme.padding

            BindLayoutRebuilder { name: "TextsGridLayout" }
            BindCollection {
                name: "InputActions"
                row: Component {
                    Row {
                        spacing: 10

                        BindingManager {}
                        ButtonPrompt { width: 44 }
                        Label { height: 44; color: Theme.paper; BindLocalisedText { name: "InputActionText" } }
                    }
                }
            }
        }
    }
}
