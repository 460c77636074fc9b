import QtQuick
import Corvanta

// The strip at the right edge that the ticket deck, the face-up cards and the train deck share.
Item {
    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
    width: 160
    height: 1080
}
