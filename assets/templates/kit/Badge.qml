import QtQuick
import Corvanta

// A count or a short word on a pill.
Rectangle {
    id: badge
    property string term
    property alias text: caption.text

    implicitWidth: Math.max(height, caption.implicitWidth + 24)
    implicitHeight: 40
    radius: height / 2
    color: Theme.ink

    Caption {
        id: caption
        anchors.centerIn: parent
        color: Theme.textOn(badge.color)
        font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
    }
    Script { type: "Text"; property Item label: caption }
    Script { type: "LocalisedText"; property string term: badge.term }
    Script { type: "Image" }
}
