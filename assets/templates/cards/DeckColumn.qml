import QtQuick
import Corvanta

// The strip at the right edge that the ticket deck, the face-up cards and the train deck share. For a
// controller it is drawn tighter, beside the button prompts: a little to the right and up, the face-up
// cards closer together.
Item {
    property bool forController: parent.forController ?? false
    readonly property real leftPadding: forController ? 5 : 0
    readonly property real topPadding: forController ? -15 : 0
    readonly property real spacing: forController ? -3 : 0

    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
    width: 160
    height: 1080
}
