import QtQuick
import Corvanta

// A short code in separate boxes. One field under them takes the keys and a paste; each box shows one of
// its characters, and the box that the next character goes into is marked, so the typing moves on by
// itself.
Control {
    id: field
    property alias text: editor.text
    property int characterLimit: 6
    property bool password: false
    property bool editing: false
    property string placeholder: ""
    property bool upperCase: false
    readonly property real boxWidth: (width - (characterLimit - 1) * Theme.gap) / characterLimit

    widget: "InputField"
    kind: "field"
    kitFields: ({ editor: editor })
    implicitWidth: characterLimit * 88 + (characterLimit - 1) * Theme.gap
    implicitHeight: 104
    opacity: interactable ? 1 : Theme.disabledOpacity

    Row {
        spacing: Theme.gap
        Repeater {
            model: field.characterLimit
            Rectangle {
                required property int index
                readonly property bool filled: index < editor.text.length
                readonly property bool next: field.editing && index === Math.min(editor.text.length, field.characterLimit - 1)

                width: field.boxWidth
                height: field.height
                radius: Theme.smallRadius
                color: Theme.field
                border { width: next ? 4 : filled || field.lit ? 3 : 2; color: next || field.lit ? Theme.sea : filled ? Theme.ink : Theme.slate }

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: field.upperCase ? editor.text.charAt(index).toUpperCase() : editor.text.charAt(index)
                    color: Theme.ink
                    font { family: Theme.titleFont; pixelSize: 52; weight: Font.Bold }
                }
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
                    width: parent.width * 0.4
                    height: 4
                    radius: 2
                    color: Theme.coral
                    visible: next && !filled
                }
            }
        }
    }
    TextInput {
        id: editor
        anchors.fill: parent
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        maximumLength: field.characterLimit
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhPreferUppercase
        cursorDelegate: Item {}
        font.pixelSize: 52

        // The boxes fill from the left and a full set takes no more, so a press anywhere puts the cursor at the
        // end, where Backspace and typing work as the boxes show.
        function characterAt(x) { return text.length }
    }
}
