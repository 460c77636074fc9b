import QtQuick
import Corvanta

// The development build's log on screen: a small button with the counts of errors and warnings, which opens
// the window of every line logged since it was made. The button starts in the bottom left corner, and its
// handler moves it off whatever comes to lie beneath it.
Item {
    objectName: "LogUI"
    anchors.fill: parent
    z: 900

    BindingManager {}

    Control {
        id: open
        widget: "Button"
        x: 16; y: parent.height - height - 16
        width: counts.width + 2 * Theme.gap; height: Theme.smallestTarget
        BindButton { name: "Open" }
        BindSceneObject { name: "OpenButton" }

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.ink; opacity: open.pressed ? 1 : 0.85 }
        Row {
            id: counts
            anchors.centerIn: parent
            spacing: 8
            Caption { color: Theme.paper; font.pixelSize: Theme.smallSize; font.weight: Font.Bold; text: "LOGS" }
            Label { color: Theme.coral; font.pixelSize: Theme.smallSize; BindText { name: "ErrorCount" } }
            Label { color: Theme.brass; font.pixelSize: Theme.smallSize; BindText { name: "WarningCount" } }
        }
    }

    Scrim {
        visible: false
        BindSceneObject { name: "LogWindow" }

        Panel {
            dark: true
            anchors { fill: parent; margins: Theme.margin }

            Title { x: Theme.padding; y: Theme.gap; color: Theme.paper; text: "Log" }
            Row {
                anchors { right: parent.right; rightMargin: Theme.padding; top: parent.top; topMargin: Theme.gap }
                spacing: Theme.gap
                Button { text: "To the end"; BindButton { name: "ScrollToBottom" } }
                IconButton { icon: "Close"; color: Theme.paper; BindButton { name: "Close" } }
            }
            ScrollList {
                x: Theme.padding; y: 104; width: parent.width - 2 * Theme.padding; height: parent.height - y - Theme.padding
                BindSceneObject { name: "LogScroll" }
                content: Column {
                    width: parent.width
                    spacing: 4

                    BindCollection {
                        name: "Content"
                        row: Component {
                            Control {
                                id: entry
                                widget: "Button"
                                width: parent ? parent.width : 0; height: column.height + 12

                                BindingManager {}
                                BindButton { name: "EntryButton" }
                                Rectangle { anchors.fill: parent; radius: 8; color: Theme.inkLight }
                                Column {
                                    id: column
                                    x: 12; y: 6; width: parent.width - 24
                                    Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.paper; font.pixelSize: Theme.smallSize; BindText { name: "Title" } }
                                    Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.mist; font.pixelSize: Theme.smallSize; visible: false; BindText { name: "Content" } BindSceneObject { name: "ContentBlock" } }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
