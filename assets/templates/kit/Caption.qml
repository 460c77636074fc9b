import QtQuick
import Corvanta

// Themed text that no code changes. Nothing in it is markup.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    linkColor: Theme.textOn(color) === Theme.ink ? Theme.brass : Theme.sea
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
    font.weight: Font.Medium
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
