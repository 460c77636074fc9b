import QtQuick
import Corvanta

// A name on the board, centred on its origin.
Item {
    id: name
    property string text
    property real em: 18
    property bool country: false
    readonly property bool onDark: parent?.dimmed ?? false

    Script { type: "ScaleText" }

    // An outline is always one unit thick, so the text is set small and enlarged to get a tenth of an em.
    Text {
        anchors.centerIn: parent
        scale: name.em / font.pixelSize
        text: name.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 0.84
        color: name.onDark ? Theme.paper : name.country ? "#7A2E17" : Theme.ink
        style: Text.Outline
        styleColor: name.onDark ? Theme.ink : Theme.paper
        font { family: Theme.titleFont; pixelSize: 14; weight: Font.Bold; hintingPreference: Font.PreferNoHinting }
    }
}
