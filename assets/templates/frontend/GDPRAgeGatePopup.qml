import QtQuick
import Corvanta

// Asks for the player's date of birth.
Item {
    objectName: "GDPRAgeGatePopup"
    anchors.fill: parent

    // The field's own hint is the placeholder, and each list shows its choice in its band, under a heading
    // that stays.
    BindingManager { absent: ["YearPlaceholder", "SelectedDayLabel", "SelectedMonthLabel"] }

    // A snapping list of three lines, the choice in the middle under a band.
    component DatePicker: Control {
        id: picker
        required property string scroller
        required property string collection

        widget: "VerticalScroller"
        kind: "picker"
        kitFields: ({ items: rows, visibleRows: 3 })
        height: 168
        BindSceneObject { name: picker.scroller }

        FieldFace { control: picker }
        Rectangle {
            x: 6
            y: parent.height / 3
            width: parent.width - 12
            height: parent.height / 3
            radius: Theme.smallRadius
            color: Theme.sand
        }
        Item {
            anchors { fill: parent; margins: 4 }
            clip: true
            Item {
                id: rows
                y: parent.height / 3 - 4
                width: parent.width
                height: picker.height / 3
                BindCollection {
                    name: picker.collection
                    row: Component {
                        Item {
                            width: rows.width
                            height: rows.height
                            BindingManager {}
                            Caption {
                                anchors.fill: parent
                                horizontalAlignment: Text.AlignHCenter
                                Script { type: "Text" }
                                BindText { name: "ItemLabel" }
                            }
                        }
                    }
                }
            }
        }
    }
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            width: 960
            term: "Menus/AgeGate/Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/AgeGate/Body" },
                // On a narrow screen the year goes under the day and month.
                Flow {
                    width: parent.width
                    spacing: 24

                    Column {
                        spacing: 8
                        Caption { font.weight: Font.DemiBold; Script { type: "Text" } Script { type: "LocalisedText"; property string term: "AgeGate/Day" } }
                        DatePicker { width: 200; scroller: "DayScroller"; collection: "DayCollection" }
                    }
                    Column {
                        spacing: 8
                        Caption { font.weight: Font.DemiBold; Script { type: "Text" } Script { type: "LocalisedText"; property string term: "AgeGate/Month" } }
                        DatePicker { width: 320; scroller: "MonthScroller"; collection: "MonthCollection" }
                    }
                    Column {
                        spacing: 8
                        Caption { font.weight: Font.DemiBold; Script { type: "Text" } Script { type: "LocalisedText"; property string term: "AgeGate/Year" } }
                        TextField {
                            width: 224
                            term: "AgeGate/YearPlaceholder"
                            characterLimit: 4
                            BindInputField { name: "YearInputField" }
                        }
                    }
                },
                // Why OK does not take the date, under the pickers that gave it.
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.coral
                    term: "AgeGate/Error/Future"
                    visible: false
                    BindSceneObject { name: "DateError" }
                },
                PrimaryButton { anchors.right: parent.right; term: "General/Button/OK"; BindButton { name: "ConfirmButton" } }
            ]
        }
    }
}
