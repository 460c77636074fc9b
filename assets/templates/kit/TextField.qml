import QtQuick
import Corvanta

// One line to type in. `term` gives the placeholder.
Control {
    id: field
    property alias text: editor.text
    property alias term: hint.term
    property alias placeholder: hint.text
    property alias hint: hint
    property alias font: editor.font
    property alias horizontalAlignment: editor.horizontalAlignment
    property alias validator: editor.validator
    property int characterLimit: 0
    property bool password: false
    property bool editing: false

    widget: "InputField"
    kind: "field"
    kitFields: ({ editor: editor })
    implicitWidth: 400
    implicitHeight: 64
    opacity: interactable ? 1 : Theme.disabledOpacity

    FieldFace { control: field; open: field.editing }
    Label {
        id: hint
        anchors.fill: editor
        visible: !editor.text && !editor.preeditText
        horizontalAlignment: editor.horizontalAlignment
        color: Theme.slate
        font.weight: Font.Normal
    }
    TextInput {
        id: editor
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        color: Theme.ink
        selectionColor: Theme.brass
        selectedTextColor: Theme.ink
        font { family: Theme.bodyFont; pixelSize: Theme.bodySize; weight: Font.Medium }
        cursorDelegate: Rectangle { width: 3; color: Theme.coral; visible: field.editing }

        function characterAt(x) { return positionAt(x, height / 2) }
    }
}
