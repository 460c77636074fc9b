import QtQuick
import Corvanta

// Why a computer player made its last move: its cards held and needed, its reasons, and the pins' numbers.
// The pins and paths themselves lie on the board. For developers only.
Item {
    objectName: "AIDebugOverlay"
    anchors.fill: parent

    BindingManager {}
    Script { type: "AIDebugOverlay" }

    component CardBox: Panel {
        id: box
        property string name
        property string caption

        dark: true
        width: 96 + 9 * 64; height: 88
        BindSceneObject { name: box.name + "Container" }

        Label { x: 16; width: 88; height: parent.height; verticalAlignment: Text.AlignVCenter; color: Theme.paper; font.pixelSize: Theme.smallSize; text: box.caption }
        Row {
            x: 104; y: 16
            spacing: 8

            Repeater {
                model: 9
                Box {
                    width: 56; height: 56
                    BindSceneObject { name: box.name + index }
                    BindImageColour { name: box.name + index + "Colour" }
                    Title { anchors.centerIn: parent; font.pixelSize: Theme.bodySize; BindText { name: box.name + index + "Count" } }
                }
            }
        }
    }

    Item { anchors.fill: parent; BindSceneObject { name: "TextObjsContainer" } }

    // Between the opponents on the left and the decks on the right, under the toasts.
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 136
        spacing: Theme.gap

        CardBox { name: "CardsHeld"; caption: "Holds" }
        CardBox { name: "CardsNeeded"; caption: "Needs" }
        Panel {
            dark: true
            width: 672; height: summary.height + 2 * Theme.gap
            BindSceneObject { name: "TextContainer" }

            Label { id: summary; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * Theme.gap; wrapMode: Text.Wrap; color: Theme.paper; font.pixelSize: Theme.smallSize; BindText { name: "TextSummary" } }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: 360; top: parent.top; topMargin: 24 }
        spacing: Theme.gap
        BindSceneObject { name: "TimeContainer" }

        Button { text: "Pause"; BindButton { name: "PauseButton" } }
        Button { text: "Play"; BindButton { name: "PlayButton" } }
    }
}
