import QtQuick
import Corvanta

// The development build's own settings: which log outlets run, which log channels speak, the debug functions,
// and the bug-report form. Its texts are for developers and are not translated.
Item {
    objectName: "DebugSettings"
    anchors.fill: parent
    z: 1000

    BindingManager {}
    Script { type: "DebugSettings" }

    Scrim {
        Panel {
            id: panel
            anchors.centerIn: parent
            width: 1320; height: 936

            Title { x: 48; y: 32; text: "Debug settings" }
            IconButton { x: parent.width - 88; y: 28; icon: "Close"; BindButton { name: "CloseButton" } }

            Column {
                x: 48; y: 120; width: 560
                spacing: Theme.gap

                Heading { text: "Log outlets" }
                CheckBox { text: "Session log files"; BindToggle { name: "FileLogHandlerToggle" } }
                CheckBox { text: "On-screen log window"; BindToggle { name: "UILogHandlerToggle" } }
                Item { width: 1; height: Theme.gap }
                Item {
                    width: parent.width; height: Theme.controlHeight
                    Heading { anchors.verticalCenter: parent.verticalCenter; text: "Log channels" }
                    Button { anchors.right: parent.right; text: "Switch all"; BindButton { name: "ToggleAllButton" } }
                }
                Caption { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; font.pixelSize: Theme.smallSize; text: "Green speaks, red is silent; a channel speaks only while its parents do." }
                // As many whole rows as there is room for above the panel's foot, whatever the texts above
                // take: a row cut in half at the bottom would look as if it ran over the foot.
                ScrollList {
                    objectName: "ChannelList"
                    readonly property real room: panel.height - Theme.padding - parent.y - y
                    readonly property int rowPitch: 64 + 8
                    width: parent.width
                    // The next row would begin just below the bottom edge.
                    height: padding + Math.max(1, Math.floor((room - padding) / rowPitch)) * rowPitch
                    content: Column {
                        width: parent.width
                        spacing: 8

                        BindCollection {
                            name: "Channels"
                            row: Component {
                                Item {
                                    width: 520; height: 64

                                    BindingManager {}
                                    Button { width: 440; height: 64; BindButton { name: "ChannelButton" } }
                                    Button { x: 456; width: 64; height: 64; BindButton { name: "ExpandButton" } }
                                }
                            }
                        }
                    }
                }
            }

            Column {
                x: 672; y: 120; width: 600
                spacing: Theme.gap

                Column {
                    width: parent.width
                    spacing: Theme.gap
                    BindSceneObject { name: "FunctionsPanel" }

                    Heading { text: "Debug functions" }
                    ScrollList {
                        width: parent.width; height: 520
                        content: Column {
                            width: parent.width
                            spacing: 8

                            BindCollection {
                                name: "Functions"
                                row: Component {
                                    Item {
                                        width: 560; height: 64

                                        BindingManager {}
                                        Button { width: parent.width; height: 64; font.pixelSize: Theme.smallSize; BindButton { name: "FunctionButton" } }
                                    }
                                }
                            }
                        }
                    }
                }
                Caption { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; text: "Something wrong? Mail the team this session's log and track files." }
                PrimaryButton { text: "Report a bug"; BindButton { name: "OpenReportButton" } }
                Label { width: parent.width; wrapMode: Text.Wrap; BindText { name: "ReportStatus" } }
            }
        }

        Scrim {
            visible: false
            BindSceneObject { name: "FunctionPopup" }

            Panel {
                anchors.centerIn: parent
                width: 760; height: popupColumn.height + 2 * Theme.padding

                Column {
                    id: popupColumn
                    x: Theme.padding; y: Theme.padding; width: parent.width - 2 * Theme.padding
                    spacing: Theme.gap

                    Heading { width: parent.width; wrapMode: Text.Wrap; BindText { name: "FunctionName" } }
                    Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; BindText { name: "FunctionDescription" } }
                    Column {
                        width: parent.width
                        spacing: Theme.gap
                        BindSceneObject { name: "ParameterParent" }

                        BindCollection {
                            name: "Parameters"
                            row: Component {
                                Item {
                                    width: 696; height: 72

                                    BindingManager {}
                                    Script { type: "DebugFunctionParameterInput" }
                                    Label { width: 240; height: 72; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; BindText { name: "ParameterName" } }
                                    CheckBox { x: 256; y: 8; visible: false; BindToggle { name: "ParameterToggle" } }
                                    Dropdown { x: 256; y: 4; width: 440; visible: false; BindDropdown { name: "ParameterDropdown" } }
                                    TextField { x: 256; y: 4; width: 440; visible: false; BindInputField { name: "ParameterInput" } }
                                }
                            }
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: Theme.gap
                        Button { text: "Cancel"; BindButton { name: "CloseFunctionPopupButton" } }
                        PrimaryButton { text: "Run"; BindButton { name: "ExecuteButton" } }
                    }
                }
            }
        }

        Scrim {
            visible: false
            BindSceneObject { name: "ReportForm" }

            Panel {
                anchors.centerIn: parent
                width: 880; height: reportColumn.height + 2 * Theme.padding

                Column {
                    id: reportColumn
                    x: Theme.padding; y: Theme.padding; width: parent.width - 2 * Theme.padding
                    spacing: Theme.gap

                    Title { text: "Report a bug" }
                    Label { text: "What went wrong?" }
                    TextField { width: parent.width; placeholder: "e.g. a track vanished after a claim"; characterLimit: 2000; BindInputField { name: "ReportText" } }
                    Label { text: "Session" }
                    Dropdown { width: parent.width; BindDropdown { name: "SessionsDropdown" } }
                    Label { text: "Send to" }
                    Flow {
                        width: parent.width
                        spacing: Theme.gap

                        BindCollection {
                            name: "Recipients"
                            row: Component {
                                Item {
                                    width: 392; height: 56

                                    BindingManager {}
                                    CheckBox { width: parent.width; BindToggle { name: "RecipientToggle" } }
                                }
                            }
                        }
                    }
                    Row {
                        spacing: Theme.gap
                        TextField { width: 560; placeholder: "another address"; BindInputField { name: "AddRecipientField" } }
                        Button { text: "Add"; BindButton { name: "AddRecipientButton" } }
                    }
                    Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.danger; BindText { name: "ReportError" } }
                    Row {
                        anchors.right: parent.right
                        spacing: Theme.gap
                        Button { text: "Cancel"; BindButton { name: "CancelReportButton" } }
                        PrimaryButton { text: "Send"; BindButton { name: "SendReportButton" } }
                    }
                }
            }
        }
    }
}
