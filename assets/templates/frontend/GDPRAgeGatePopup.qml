import QtQuick
import Corvanta

// Asks for the player's date of birth.
Item {
    objectName: "GDPRAgeGatePopup"
    anchors.fill: parent

    // The field's own hint is the placeholder, and each list shows its choice.
    BindingManager { absent: ["YearPlaceholder"] }
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            width: 960
            term: "Menus/AgeGate/Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/AgeGate/Body" },
                Row {
                    width: parent.width
                    spacing: 24

                    Column {
                        spacing: 8
                        Caption { text: ""; font.weight: Font.DemiBold; Script { type: "Text" } Script { type: "LocalisedText"; property string term: "AgeGate/Day" } }
                        Dropdown { width: 200; BindDropdown { name: "DayScroller" } }
                    }
                    Column {
                        spacing: 8
                        Caption { font.weight: Font.DemiBold; Script { type: "Text" } Script { type: "LocalisedText"; property string term: "AgeGate/Month" } }
                        Dropdown { width: 320; BindDropdown { name: "MonthScroller" } }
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
                PrimaryButton { anchors.right: parent.right; term: "General/Button/OK"; BindButton { name: "ConfirmButton" } }
            ]
        }
    }
}
