import QtQuick
import Corvanta

// What a phone shows while the game goes on at the main screen.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "CompanionAppView" }

    Panel {
        id: tooltip
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90; width: message.width + 2 * Theme.margin; height: 72
        visible: false

        BindSceneObject { name: "Tooltip" }
        Script {
            type: "Animator"
            property var clips: [
                { name: "Open", trigger: "open", length: 0.2, tracks: [{ target: tooltip, property: "opacity", keys: [[0, 0], [0.2, 1]] }] },
                { name: "Pulse", trigger: "pulse", layer: "Pulse", length: 1.2, loops: true,
                  tracks: [{ target: tooltip, property: "scale", keys: [[0, 1], [0.6, 1.05], [1.2, 1]] }] },
                { name: "Still", trigger: "Notpulse", layer: "Pulse", tracks: [{ target: tooltip, property: "scale", keys: [[0, 1]] }] }
            ]
        }
        Heading { id: message; anchors.centerIn: parent; BindLocalisedText { name: "CompanionAppTooltipText" } }
    }
    Item {
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "Panel" }
        Repeater {
            model: ["SomethingImportant", "WaitingMainScreen", "GameOver", "Pause", "Loading", "Reconnect"]

            Panel {
                anchors.centerIn: parent
                width: 1000; height: 280
                dark: true

                BindSceneObject { name: modelData }
                Title {
                    anchors { fill: parent; margins: Theme.margin }
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.paper
                    term: "CompanionApp/Text/Overlay_" + modelData
                }
            }
        }
    }
}
