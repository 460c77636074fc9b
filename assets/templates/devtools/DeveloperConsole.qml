import QtQuick
import Corvanta

// The developer console over whatever runs: what was run and logged on the left, the commands on the
// right, and the line to type at the bottom. Pressing a command puts its name in the line.
Item {
    id: root
    anchors.fill: parent
    z: 1000

    Script { type: "DeveloperConsoleView" }
    BindingManager {}

    Panel {
        id: sheet
        visible: false
        BindSceneObject { name: "Panel" }

        // Upright, the canvas is tall and its units small: the lists stack and the texts grow.
        readonly property bool narrow: root.height > root.width
        readonly property int textSize: narrow ? 2 * Theme.smallSize : Theme.smallSize
        readonly property real controlScale: narrow ? 2 : 1
        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * Theme.gap
        height: Math.round(root.height * (narrow ? 0.7 : 0.62))
        dark: true

        Title {
            id: heading
            x: Theme.padding
            y: Theme.gap
            height: 64 * sheet.controlScale
            verticalAlignment: Text.AlignVCenter
            text: "Developer console"
            color: Theme.paper
            font.pixelSize: Theme.headingSize * sheet.controlScale
        }
        // The studio's quick actions, and the question that the resignation asks first.
        Row {
            anchors { right: close.left; rightMargin: Theme.gap * sheet.controlScale }
            y: Theme.gap
            height: 64
            spacing: Theme.gap
            scale: sheet.controlScale
            transformOrigin: Item.TopRight

            Row {
                spacing: Theme.gap
                BindSceneObject { name: "Actions" }
                Button { height: 64; text: "Save files"; color: Theme.inkLight; BindButton { name: "SaveFilesButton" } }
                // The game's own: it binds them.
                Button {
                    height: 64
                    text: "Refresh"
                    color: Theme.inkLight
                    visible: false
                    BindButton { name: "RefreshButton" }
                    BindSceneObject { name: "RefreshButton" }
                }
                Button {
                    height: 64
                    text: "End game"
                    color: Theme.inkLight
                    visible: false
                    BindButton { name: "EndGameButton" }
                    BindSceneObject { name: "EndGameButton" }
                }
                Button {
                    height: 64
                    text: "Resign all games"
                    color: Theme.inkLight
                    visible: false
                    BindButton { name: "ResetButton" }
                    BindSceneObject { name: "ResetButton" }
                }
            }
            Row {
                spacing: Theme.gap
                visible: false
                BindSceneObject { name: "ResetQuestion" }
                Label {
                    height: 64
                    verticalAlignment: Text.AlignVCenter
                    text: "Resign every game in My Games?"
                    color: Theme.paper
                }
                PrimaryButton { height: 64; text: "Resign all"; BindButton { name: "ResetConfirmButton" } }
                Button { height: 64; text: "Cancel"; BindButton { name: "ResetCancelButton" } }
            }
        }
        IconButton {
            id: close
            x: parent.width - width * scale - Theme.gap
            y: Theme.gap
            scale: sheet.controlScale
            transformOrigin: Item.TopLeft
            icon: "Close"
            color: Theme.inkLight
            BindButton { name: "CloseButton" }
        }

        Item {
            id: body
            x: Theme.padding
            y: heading.y + heading.height + Theme.gap
            width: parent.width - 2 * Theme.padding
            height: line.y - y - Theme.gap

            // The output: the latest line at the bottom.
            Box {
                id: well
                width: sheet.narrow ? parent.width : Math.round(parent.width * 0.58)
                height: sheet.narrow ? Math.round(parent.height * 0.5) : parent.height
                color: Theme.inkLight
                radius: Theme.smallRadius

                ScrollList {
                    anchors.fill: parent
                    BindSceneObject { name: "Output" }
                    content: Column {
                        width: parent.width
                        Label {
                            width: parent.width
                            wrapMode: Text.WrapAnywhere
                            color: Theme.paper
                            font.family: "monospace"
                            font.pixelSize: sheet.textSize
                            BindText { name: "OutputText" }
                        }
                    }
                }
            }

            Item {
                x: sheet.narrow ? 0 : well.width + Theme.gap
                y: sheet.narrow ? well.height + Theme.gap : 0
                width: sheet.narrow ? parent.width : parent.width - well.width - Theme.gap
                height: sheet.narrow ? parent.height - well.height - Theme.gap : parent.height

                Label {
                    id: listHeading
                    width: parent.width
                    color: Theme.mist
                    font.pixelSize: sheet.textSize
                    BindText { name: "CommandCountText" }
                }
                ScrollList {
                    y: listHeading.height + 8
                    width: parent.width
                    height: parent.height - y
                    content: Column {
                        width: parent.width
                        spacing: 8
                        BindCollection {
                            name: "CommandList"
                            row: Component {
                                HitArea {
                                    width: parent ? parent.width : 400
                                    height: rowText.height + 16
                                    BindingManager {}
                                    BindButton { name: "CommandButton" }

                                    Rectangle { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.inkLight }
                                    Column {
                                        id: rowText
                                        x: 12
                                        y: 8
                                        width: parent.width - 24
                                        Label {
                                            width: parent.width
                                            wrapMode: Text.Wrap
                                            color: Theme.brass
                                            font.pixelSize: sheet.textSize
                                            font.weight: Font.DemiBold
                                            BindText { name: "SignatureText" }
                                        }
                                        Label {
                                            width: parent.width
                                            wrapMode: Text.Wrap
                                            color: Theme.mist
                                            font.pixelSize: sheet.textSize
                                            BindText { name: "DescriptionText" }
                                            BindSceneObject { name: "DescriptionText" }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            id: line
            x: Theme.padding
            y: parent.height - height * scale - Theme.gap
            spacing: Theme.gap
            scale: sheet.controlScale
            transformOrigin: Item.TopLeft

            TextField {
                width: (sheet.width - 2 * Theme.padding) / line.scale - run.width - Theme.gap
                placeholder: "Type a command and press Enter"
                BindInputField { name: "CommandField" }
            }
            PrimaryButton {
                id: run
                text: "Run"
                BindButton { name: "RunButton" }
            }
        }
    }
}
