import QtQuick
import Corvanta

// The choice of a map: the globe turned to the chosen region at the left, the maps in a column at the
// right, and below them the timer, the simplified pictures, the rules and the way on.
Item {
    objectName: "SelectMapUI"
    anchors.fill: parent

    BindingManager {
        absent: ["LeftTrigger", "RightTrigger", "GameModeOne", "GameModeTwo", "GameModeThree",
                 "TimerIconOne", "TimerIconTwo", "TimerIconThree", "TimerSlider", "ReserveText", "RulesButton"]
    }
    Item {
        id: panel
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Rectangle { anchors.fill: parent; color: Theme.ink }

        GlobeView {
            id: globe
            anchors { left: parent.left; leftMargin: 96; verticalCenter: parent.verticalCenter; verticalCenterOffset: 40 }
        }

        IconButton {
            id: back
            x: Theme.margin
            y: Theme.margin
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
            BindSceneObject { name: "BackButton" }
        }
        Title {
            anchors { left: back.right; leftMargin: Theme.padding; verticalCenter: back.verticalCenter }
            term: "SelectMap/Text/Title"
            color: Theme.paper
            font.pixelSize: 64
        }

        RankPanel { anchors { right: parent.right; rightMargin: 64; top: parent.top; topMargin: Theme.margin } }

        // The carousel: the selected map in the middle, the others above and below.
        Item {
            id: viewport
            anchors { right: parent.right; rightMargin: 64; top: parent.top; topMargin: 150; bottom: footer.top; bottomMargin: Theme.gap }
            width: 1040
            clip: true
            property bool scrolls: true

            Script { type: "ScrollView"; fields: ({ cells: cells, cellSpacing: 430 }) }
            Rectangle { anchors.fill: parent; color: "transparent" }
            Item {
                id: cells
                y: (parent.height - 400) / 2
                width: parent.width
                height: 400
                BindCollection { name: "MapCells"; row: Component { MapSelectCell {} } }
            }
        }

        Item {
            id: footer
            anchors { left: parent.left; leftMargin: 96; right: viewport.right; bottom: parent.bottom; bottomMargin: Theme.margin }
            height: Theme.controlHeight

            Row {
                spacing: Theme.gap
                anchors.verticalCenter: parent.verticalCenter

                TimerSelect {}
                Control {
                    id: simplified
                    widget: "Button"
                    width: simplifiedRow.width + 2 * Theme.gap
                    height: Theme.controlHeight
                    BindButton { name: "SimplifiedMapButton" }
                    ButtonFace { id: simplifiedFace; control: simplified; color: Theme.inkLight }
                    Row {
                        id: simplifiedRow
                        x: Theme.gap
                        y: simplifiedFace.sink
                        height: parent.height
                        spacing: 12
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 32; height: 32; radius: 8
                            color: Theme.paper
                            Art {
                                anchors { fill: parent; margins: 4 }
                                sprite: "Icon_Check"
                                tint: Theme.sea
                                visible: false
                                BindSceneObject { name: "SimplifiedMapSelectedState" }
                            }
                        }
                        Label {
                            height: parent.height
                            color: Theme.paper
                            term: "Settings/Text/SimplifiedMap"
                        }
                    }
                }
                Button { term: "SelectMap/Button/Rules"; icon: "Help"; BindButton { name: "Rules" } }
            }
            PrimaryButton {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                BindButton { name: "ConfirmButton" }
                BindSceneObject { name: "ConfirmButton" }
                BindLocalisedText { name: "ConfirmButtonText" }
            }
        }
        Rectangle {
            anchors { left: footer.left; bottom: footer.top; bottomMargin: Theme.gap }
            width: 560
            // As tall as what it says, which is longer while the phones cannot reach the server.
            height: Math.max(200, prompt.height + 2 * Theme.padding)
            radius: Theme.radius
            color: Theme.paper
            visible: false
            BindSceneObject { name: "CompanionAppQRCodePrompt" }
            Column {
                id: prompt
                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gap
                Label { width: parent.width; wrapMode: Text.Wrap; term: "SelectMap/Text/ScanToJoin"; BindLocalisedText { name: "CompanionServerLead" } }
                Caption {
                    width: parent.width
                    wrapMode: Text.Wrap
                    font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
                    color: Theme.coral
                    Script { type: "Text" }
                    BindText { name: "CompanionServerAddress" }
                    BindSceneObject { name: "CompanionServerAddress" }
                }
                // In place of the address while the phones cannot reach this server.
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    visible: false
                    Script { type: "Text" }
                    BindText { name: "CompanionServerFix" }
                    BindSceneObject { name: "CompanionServerFix" }
                }
            }
        }
    }
}
