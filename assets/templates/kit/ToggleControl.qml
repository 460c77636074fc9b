import QtQuick
import Corvanta

// Base of what is either on or off. Those that name one `group`, an item above them, exclude each other.
Control {
    property bool checked: false
    property Item group

    widget: "Toggle"
    kind: "toggle"
    kitFields: ({ group: group })
    opacity: interactable ? 1 : Theme.disabledOpacity
}
