import QtQuick
import Corvanta

// Base of the controls. It draws nothing; the widget component keeps its state up to date.
Item {
    id: control

    // The component: name a subclass here to give a control more behaviour, and its fields in `fields`.
    // Navigation goes there too: `fields: ({ navigation: "Explicit", down: other })`.
    property string widget: "Selectable"
    property var fields: ({})
    property var kitFields: ({})
    property string kind: "button"

    property bool interactable: true
    property bool hovered: false
    property bool pressed: false
    property bool selected: false
    readonly property bool lit: hovered && interactable
    property bool showsFocus: selected && Viewport.showsFocus

    Script { type: control.widget; fields: Object.assign({}, control.kitFields, control.fields) }
}
