import QtQuick
import Corvanta

// The hub's age gate in the sheet: one question, the day, month and year side by side, and one way on.
Item {
    anchors.fill: parent

    Script { type: "AgeGateUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding

            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold }
                term: "Lumora/AgeGate/Title"
            }
            Row {
                id: fields
                width: parent.width
                spacing: Theme.gap
                readonly property real share: (width - 2 * spacing) / 4

                Column {
                    width: fields.share
                    spacing: 8
                    Label { term: "Lumora/AgeGate/Day" }
                    Dropdown {
                        objectName: "daysInput"
                        width: parent.width
                        BindSceneObject { name: "daysInput" }
                    }
                }
                Column {
                    width: 2 * fields.share
                    spacing: 8
                    Label { term: "Lumora/AgeGate/Month" }
                    Dropdown {
                        objectName: "monthsInput"
                        width: parent.width
                        BindSceneObject { name: "monthsInput" }
                    }
                }
                Column {
                    width: fields.share
                    spacing: 8
                    Label { term: "Lumora/AgeGate/Year" }
                    Dropdown {
                        objectName: "yearInput"
                        width: parent.width
                        BindSceneObject { name: "yearInput" }
                    }
                }
            }
            PrimaryButton {
                objectName: "OkButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                term: "Lumora/Button/OK"
                BindButton { name: "OkButton" }
            }
        }
    }
}
