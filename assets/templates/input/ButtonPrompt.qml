import QtQuick
import Corvanta

// The gamepad button for an action: `ButtonPrompt { action: "Core_Cancel" }`. Empty in the other editions.
Item {
    id: prompt
    property string action: "Submit"
    property Item fallback
    property Item targetNavigable
    property bool showOnlyWhenResponding: false
    property bool blocksPointer: false

    implicitWidth: 48
    implicitHeight: width

    Picture { id: picture; anchors.fill: parent; visible: false }
    Script {
        type: "CorvantaInputIndicatorIcon"
        property Item icon: picture
        property string action: prompt.action
        property Item fallback: prompt.fallback
        property Item targetNavigable: prompt.targetNavigable
        property bool showOnlyWhenResponding: prompt.showOnlyWhenResponding
    }
}
