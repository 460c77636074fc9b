import QtQuick
import Corvanta

// The strip at the right edge that the ticket deck, the face-up cards and the train deck share. For a
// controller it is drawn tighter, beside the button prompts: a little to the right and up, the face-up
// cards closer together. On a screen held upright it is a row under the turn's banner instead, of seven
// places: the ticket deck, the five face-up cards and the train deck, each drawn at `uprightScale`.
Item {
    property bool forController: parent.forController ?? false
    readonly property bool isUpright: parent.height > parent.width
    readonly property real leftPadding: forController ? 5 : 0
    readonly property real topPadding: forController ? -15 : 0
    readonly property real spacing: forController ? -3 : 0
    readonly property real uprightScale: 0.6
    readonly property real placeWidth: width / 7

    // The middle of the row's place `index`, from the left.
    function placeCentre(index: int): real {
        return placeWidth * (index + 0.5)
    }

    x: isUpright ? 10 : parent.width - width - 20
    y: isUpright ? 116 : (parent.height - height) / 2
    width: isUpright ? parent.width - 20 : 160
    height: isUpright ? 96 : 1080
}
